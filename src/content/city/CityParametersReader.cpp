/*
 * Copies settings from two parsed JSON documents into a CityParameters that already holds usable
 * defaults. A field that is absent leaves its default without a word, and one that is refused is
 * logged and leaves it too, so a bad entry does not stop the rest from being read. Several limits
 * come from values read earlier, which makes the order of the reads part of the rules: the city
 * comes before the landmarks, and within the city each limit before the field it bounds.
 */
#include "content/city/CityParametersReader.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace content {

namespace {

using nlohmann::json;

// One file's reader: finds dotted fields and logs what it refuses.
class FieldReader {
public:
    // Keeps references, not copies, so the document and the file name must outlive the reader.
    // Both users make it as a local for the length of one call.
    FieldReader(const json& root, const std::string& file) : root_(root), file_(file) {}

    // `value` is both the default going in and the result coming out, and is written only after
    // each check has passed. Both ends of the range are allowed.
    void Number(const char* section, const char* name, float min, float max, float& value) const {
        const json* field = Find(section, name);
        if (field == nullptr) {
            return;
        }
        // The type test comes first because get<double>() throws on text or a list. The range is
        // checked as a double, so a number like 1e300 is refused before it is narrowed to float.
        if (!field->is_number() || !std::isfinite(field->get<double>()) ||
            field->get<double>() < min || field->get<double>() > max) {
            Refuse(section, name, *field, fmt::format("a number in [{}, {}]", min, max), value);
            return;
        }
        value = field->get<float>();
    }

    void Integer(const char* section, const char* name, int min, int max, int& value) const {
        const json* field = Find(section, name);
        if (field == nullptr) {
            return;
        }
        // A number written as 7.0 is refused, since the parser stores it as floating point.
        // Comparing in 64 bits matters: 4294967303 cut to 32 bits first would pass as 7.
        if (!field->is_number_integer() || field->get<int64_t>() < min ||
            field->get<int64_t>() > max) {
            Refuse(section, name, *field, fmt::format("a whole number in [{}, {}]", min, max),
                   value);
            return;
        }
        value = field->get<int>();
    }

    void Seed(const char* section, const char* name, uint64_t& value) const {
        const json* field = Find(section, name);
        if (field == nullptr) {
            return;
        }
        // The parser stores whole numbers without a minus sign as unsigned, so this refuses -1 and
        // 5.0 yet lets a seed use all 64 bits.
        if (!field->is_number_unsigned()) {
            Refuse(section, name, *field, "a whole number of at least 0", value);
            return;
        }
        value = field->get<uint64_t>();
    }

    // A pair [column, row] inside the block lattice.
    bool Block(const json& field, const CityParameters& parameters, BlockCoordinate& block) const {
        // The array and size tests must come before the two elements are looked at.
        if (!field.is_array() || field.size() != 2 || !field[0].is_number_integer() ||
            !field[1].is_number_integer()) {
            return false;
        }
        const auto column = field[0].get<int64_t>();
        const auto row = field[1].get<int64_t>();
        // There is one block more than there are inner lines each way: 7 columns allow block
        // columns 0 to 7. The limits follow the grid size held in `parameters`, so that must be
        // final by now.
        if (column < 0 || row < 0 || column >= parameters.blockColumns() ||
            row >= parameters.blockRows()) {
            return false;
        }
        block = {static_cast<int>(column), static_cast<int>(row)};
        return true;
    }

    void Block(const char* name, const CityParameters& parameters, BlockCoordinate& value) const {
        const json* field = Find(nullptr, name);
        if (field == nullptr) {
            return;
        }
        BlockCoordinate read;
        if (!Block(*field, parameters, read)) {
            Refuse(nullptr, name, *field, "a block [column, row] inside the city",
                   fmt::format("[{}, {}]", value.column, value.row));
            return;
        }
        value = read;
    }

    // The list is taken whole or not at all: one bad entry keeps the old list, while an empty
    // array is valid and clears it.
    void Blocks(const char* name, const CityParameters& parameters,
                std::vector<BlockCoordinate>& value) const {
        const json* field = Find(nullptr, name);
        if (field == nullptr) {
            return;
        }
        std::vector<BlockCoordinate> read;
        BlockCoordinate block;
        bool valid = field->is_array();
        for (size_t i = 0; valid && i < field->size(); ++i) {
            valid = Block((*field)[i], parameters, block);
            // After a failed check this adds a stale block, which does no harm because the whole
            // list is then dropped.
            read.push_back(block);
        }
        if (!valid) {
            Refuse(nullptr, name, *field, "a list of blocks [column, row] inside the city",
                   "the default list");
            return;
        }
        value = std::move(read);
    }

    // A null section looks at the top level of the document. A section that is missing or is not
    // an object counts as an absent field, so nothing is logged for it. The pointer returned leads
    // into the document itself.
    const json* Find(const char* section, const char* name) const {
        const json* owner = &root_;
        if (section != nullptr) {
            auto found = root_.find(section);
            if (found == root_.end() || !found->is_object()) {
                return nullptr;
            }
            owner = &*found;
        }
        auto found = owner->find(name);
        return found == owner->end() ? nullptr : &*found;
    }

    // Only writes the log; keeping the old value is up to the caller, which returns without
    // assigning. For columns = 40 the message ends "grid.columns = 40 is not a whole number in [2,
    // 12]; keeps 7". `Kept` is a template so that numbers and ready-made text can both be shown.
    template <typename Kept>
    void Refuse(const char* section, const char* name, const json& field, const std::string& wanted,
                const Kept& kept) const {
        const std::string path = section ? fmt::format("{}.{}", section, name) : std::string(name);
        engine::Log::Error("{}: {} = {} is not {}; keeps {}", file_, path, field.dump(), wanted,
                           kept);
    }

private:
    const json& root_;
    const std::string& file_;
};

// Replaces the routes all together or not at all. Unlike the lists of blocks, an empty list is
// refused here.
void ReadRoutes(const FieldReader& reader, const CityParameters& parameters,
                CityParameters& target) {
    const json* field = reader.Find("traffic", "routes");
    if (field == nullptr) {
        return;
    }
    std::vector<std::array<int, 4>> routes;
    bool valid = field->is_array() && !field->empty();
    for (size_t i = 0; valid && i < field->size(); ++i) {
        const json& route = (*field)[i];
        valid = route.is_array() && route.size() == 4;
        std::array<int, 4> lines{};
        // Once an entry proves not to be a whole number the loop ends, and the zeros left in
        // `lines` are never used.
        for (size_t k = 0; valid && k < 4; ++k) {
            valid = route[k].is_number_integer();
            lines[k] = valid ? route[k].get<int>() : 0;
        }
        valid = valid && lines[0] >= 0 && lines[1] >= 0 && lines[0] < lines[2] &&
                lines[1] < lines[3] && lines[2] < parameters.latticeColumns() &&
                lines[3] < parameters.latticeRows();
        routes.push_back(lines);
    }
    if (!valid) {
        reader.Refuse("traffic", "routes", *field,
                      "a list of [first column, first row, last column, last row] inside the "
                      "lattice",
                      "the default routes");
        return;
    }
    target.trafficRoutes = std::move(routes);
}

// Each landmark needs a block of its own; when two share one, which of them
// the author meant to move is unknown, so every landmark keeps its default.
void RefuseSharedBlocks(const std::string& file, CityParameters& parameters) {
    // The order of this table decides the wording of the message: the later landmark is reported
    // as sharing with the earlier one.
    const struct {
        const char* name;
        BlockCoordinate block;
    } entries[] = {
        {"garage", parameters.garage},
        {"deliveryStation", parameters.deliveryStation},
        {"hospital", parameters.hospital},
        {"policeStation", parameters.policeStation},
        {"stuntPark", parameters.stuntPark},
        {"industrial", parameters.industrial},
    };
    std::map<std::pair<int, int>, const char*> taken;
    for (const auto& entry : entries) {
        const std::pair<int, int> key{entry.block.column, entry.block.row};
        // emplace leaves an existing entry alone and returns it, so `found` names the landmark
        // that took the block first. If the file moves only the hospital to [4, 4], the garage's
        // default already holds that block and the hospital is reported.
        auto [found, inserted] = taken.emplace(key, entry.name);
        if (!inserted) {
            engine::Log::Error("{}: {} = [{}, {}] shares a block with {}; every landmark keeps "
                               "its built-in block",
                               file, entry.name, key.first, key.second, found->second);
            // A freshly made CityParameters carries the built-in blocks, so they need no second
            // list here.
            const CityParameters defaults;
            parameters.garage = defaults.garage;
            parameters.deliveryStation = defaults.deliveryStation;
            parameters.hospital = defaults.hospital;
            parameters.policeStation = defaults.policeStation;
            parameters.stuntPark = defaults.stuntPark;
            parameters.industrial = defaults.industrial;
            // One clash puts back all six landmarks, so there is nothing left to compare.
            return;
        }
    }
}

}  // namespace

void CityParametersReader::ReadCity(const json& document, const std::string& file,
                                    CityParameters& p) {
    if (!document.is_object()) {
        engine::Log::Error("{}: not a JSON object; the city keeps its built-in parameters", file);
        return;
    }
    const FieldReader read(document, file);
    // The grid size is read first because the boulevard's column, the routes and later the
    // landmarks are checked against it.
    read.Integer("grid", "columns", 2, 12, p.columns);
    read.Integer("grid", "rows", 2, 12, p.rows);
    read.Number("grid", "pitch", 60.0f, 200.0f, p.pitch);
    read.Number("grid", "ringMarginX", 60.0f, 300.0f, p.ringMarginX);
    read.Number("grid", "ringMarginZ", 60.0f, 300.0f, p.ringMarginZ);
    read.Number("streets", "streetWidth", 8.0f, 24.0f, p.streetWidth);
    read.Number("streets", "laneWidth", 2.5f, 5.0f, p.laneWidth);
    read.Number("streets", "sidewalkWidth", 1.5f, 6.0f, p.sidewalkWidth);
    read.Number("streets", "kerbHeight", 0.0f, 0.3f, p.kerbHeight);
    // Keeps the boulevard on an inner line: with 7 columns, 1 to 7 are allowed, while 0 and 8
    // belong to the ring.
    read.Integer("streets", "boulevardColumn", 1, p.columns, p.boulevardColumn);
    read.Number("streets", "boulevardWidth", 14.0f, 40.0f, p.boulevardWidth);
    read.Integer("streets", "boulevardLanes", 1, 4, p.boulevardLanes);
    read.Number("streets", "ringWidth", 8.0f, 30.0f, p.ringWidth);
    read.Number("streets", "boundaryMargin", 4.0f, 60.0f, p.boundaryMargin);
    read.Number("buildings", "minHeight", 3.0f, 60.0f, p.minBuildingHeight);
    // The lower limit is the minimum now in force, from the file or the default. With a minHeight
    // of 12, a maxHeight of 10 is refused. The tall height, frontage and depth below are bounded
    // in the same way.
    read.Number("buildings", "maxHeight", p.minBuildingHeight, 150.0f, p.maxBuildingHeight);
    read.Number("buildings", "tallChance", 0.0f, 1.0f, p.tallChance);
    read.Number("buildings", "tallMaxHeight", p.maxBuildingHeight, 250.0f, p.tallMaxHeight);
    read.Number("buildings", "floorHeight", 2.5f, 6.0f, p.floorHeight);
    read.Number("buildings", "minFrontage", 6.0f, 40.0f, p.minFrontage);
    read.Number("buildings", "maxFrontage", p.minFrontage, 60.0f, p.maxFrontage);
    read.Number("buildings", "minDepth", 6.0f, 40.0f, p.minDepth);
    read.Number("buildings", "maxDepth", p.minDepth, 60.0f, p.maxDepth);
    read.Number("props", "lampSpacing", 10.0f, 100.0f, p.lampSpacing);
    read.Number("props", "treeSpacing", 5.0f, 100.0f, p.treeSpacing);
    read.Number("props", "parkedCarChance", 0.0f, 1.0f, p.parkedCarChance);
    read.Number("props", "benchChance", 0.0f, 1.0f, p.benchChance);
    read.Number("traffic", "straightSpeedLimit", 10.0f, 150.0f, p.straightSpeedLimit);
    // The straight limit caps the corner limit, so it has to be read first; the race pair below
    // follows the same rule.
    read.Number("traffic", "cornerSpeedLimit", 5.0f, p.straightSpeedLimit, p.cornerSpeedLimit);
    read.Number("traffic", "raceSpeedLimit", 10.0f, 150.0f, p.raceSpeedLimit);
    read.Number("traffic", "raceCornerSpeedLimit", 5.0f, p.raceSpeedLimit,
                p.raceCornerSpeedLimit);
    read.Number("traffic", "waypointSpacing", 5.0f, 100.0f, p.waypointSpacing);
    // The same object is passed twice: once to give the lattice size and once to receive the
    // routes.
    ReadRoutes(read, p, p);
    read.Number("map", "unitsPerMetre", 0.01f, 100.0f, p.mapUnitsPerMetre);
    read.Seed("scenes", "daySeed", p.daySeed);
    read.Seed("scenes", "duskSeed", p.duskSeed);
}

// Needs the grid size from ReadCity already in place, as CityParameters::Load arranges, because
// every block is checked against it.
void CityParametersReader::ReadLandmarks(const json& document, const std::string& file,
                                         CityParameters& p) {
    if (!document.is_object()) {
        engine::Log::Error("{}: not a JSON object; the landmarks keep their built-in blocks", file);
        return;
    }
    const FieldReader read(document, file);
    read.Block("garage", p, p.garage);
    read.Block("deliveryStation", p, p.deliveryStation);
    read.Block("hospital", p, p.hospital);
    read.Block("policeStation", p, p.policeStation);
    read.Block("stuntPark", p, p.stuntPark);
    read.Block("industrial", p, p.industrial);
    // Must wait until all six landmarks are read, since a moved one may clash with another's
    // default. The lists below take no part: the default respawn blocks even include the garage's
    // own, {4, 4}.
    RefuseSharedBlocks(file, p);
    read.Blocks("parks", p, p.parks);
    read.Blocks("respawnBlocks", p, p.respawnBlocks);
    // These three stand at the top level of the file, hence the null section.
    read.Integer(nullptr, "dropOffCount", 12, 16, p.dropOffCount);
    read.Number(nullptr, "dropOffMinSpacing", 0.0f, 400.0f, p.dropOffMinSpacing);
    read.Integer(nullptr, "cityBikeSpawns", 0, 12, p.cityBikeSpawns);
}

}  // namespace content
