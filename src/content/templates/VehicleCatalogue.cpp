/*
 * Reads the showroom's JSON file into two vehicle lists and turns their entries into templates.
 * Read passes each list to ReadList, where an EntryReader checks an entry field by field and only
 * an entry with five good fields is kept. A list left empty gets one built-in entry, so both lists
 * hold at least one vehicle after Read. Get keeps the result of its first call, while the template
 * methods and Register work on the lists of the object they are called on.
 */
#include "content/templates/VehicleCatalogue.h"

#include "content/templates/CarTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/common/TemplateCatalog.h"
#include "game/shell/Save.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/store/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace content {

namespace {

constexpr const char* kTuningFolder = "vehicles/";
// Equal to kGapCarId, so an entry marked as a gap still passes the ID check.
constexpr int kMaxCarId = 999;

// Checks the fields of one entry. A field reader writes `out` only once the value has passed and
// otherwise returns false through Fail, so the calls can be chained with &&.
class EntryReader {
public:
    // The index counts entries as they stand in the file, left-out ones included, so the third car
    // is logged as `Cars[2]`.
    EntryReader(const std::filesystem::path& file, const char* list, size_t index)
        : file_(file.string()), where_(std::string(list) + "[" + std::to_string(index) + "]") {}

    // The result is false on every call, which lets a reader log and refuse in one statement. A
    // required field that is missing is logged as null.
    bool Fail(const char* field, const nlohmann::json& value) const {
        engine::Log::Error("{}: {}.{} = {} is not usable; the vehicle is left out", file_, where_,
                           field, value.dump());
        return false;
    }

    bool Name(const nlohmann::json& entry, std::string& out) const {
        const nlohmann::json value = entry.value("Name", nlohmann::json());
        if (!value.is_string() || value.get<std::string>().empty()) {
            return Fail("Name", value);
        }
        out = value.get<std::string>();
        return true;
    }

    // Only a file of the vehicles folder, named plainly: never a path out of it.
    bool Tuning(const nlohmann::json& entry, std::string& out) const {
        // A missing or non-string value becomes an empty text, which then fails the folder test.
        const nlohmann::json value = entry.value("Tuning", nlohmann::json());
        const std::string text = value.is_string() ? value.get<std::string>() : "";
        // Searching backwards from position 0 can match only at the very start: `vehicles/a.json`
        // passes, `old/vehicles/a.json` does not.
        const bool plain = text.rfind(kTuningFolder, 0) == 0 &&
                           text.find("..") == std::string::npos &&
                           text.find('\\') == std::string::npos && text.size() > 5 &&
                           text.substr(text.size() - 5) == ".json";
        if (!plain) {
            return Fail("Tuning", value);
        }
        out = text;
        return true;
    }

    bool Price(const nlohmann::json& entry, float& out) const {
        // A missing price means 0. Whole amounts from 0 to kMaxMoney pass however they are
        // written: 1500 and 1500.0 are accepted, 1500.5 is not.
        const nlohmann::json value = entry.value("Price", nlohmann::json(0));
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > game::Save::kMaxMoney ||
            std::round(value.get<double>()) != value.get<double>()) {
            return Fail("Price", value);
        }
        out = value.get<float>();
        return true;
    }

    bool Sell(const nlohmann::json& entry, bool& out) const {
        // Left out, the field means the vehicle may be sold. Only a JSON boolean is taken, so 1 or
        // "true" drops the entry.
        const nlohmann::json value = entry.value("Sell", nlohmann::json(true));
        if (!value.is_boolean()) {
            return Fail("Sell", value);
        }
        out = value.get<bool>();
        return true;
    }

    bool Id(const nlohmann::json& entry, size_t index, int& out) const {
        const nlohmann::json value = entry.value("ID", nlohmann::json(index));
        // The range is tested on 64 bits before narrowing to int, so a huge number is refused
        // instead of wrapping into a valid id. A number written as 5.0 is not an integer here.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
            value.get<int64_t>() > kMaxCarId) {
            return Fail("ID", value);
        }
        out = value.get<int>();
        return true;
    }

private:
    std::string file_;
    std::string where_;
};

std::vector<CatalogueVehicle> ReadList(const std::filesystem::path& file,
                                       const nlohmann::json& json, const char* list) {
    std::vector<CatalogueVehicle> vehicles;
    // A list missing from the file reads as empty without an error of its own; Read then warns and
    // puts in the fallback.
    const nlohmann::json entries = json.value(list, nlohmann::json::array());
    if (!entries.is_array()) {
        engine::Log::Error("{}: {} is not a list", file.string(), list);
        return vehicles;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const EntryReader read(file, list, i);
        const nlohmann::json& entry = entries[i];
        CatalogueVehicle vehicle;
        if (!entry.is_object()) {
            read.Fail("entry", entry);
            continue;
        }
        // The chain stops at the first bad field, so a damaged entry logs one error. The default
        // id is the number of vehicles kept so far: after one good and one refused entry, the
        // third gets 1, its position in the returned list.
        if (read.Name(entry, vehicle.name) && read.Tuning(entry, vehicle.tuning) &&
            read.Price(entry, vehicle.price) && read.Sell(entry, vehicle.sell) &&
            read.Id(entry, vehicles.size(), vehicle.id)) {
            vehicles.push_back(vehicle);
        }
    }
    return vehicles;
}

}  // namespace

VehicleCatalogue VehicleCatalogue::Read(const std::filesystem::path& file) {
    VehicleCatalogue catalogue;
    auto read = engine::JsonFile::Read(file);
    if (read.Ok() && read.value.is_object()) {
        catalogue.motorcycles = ReadList(file, read.value, "Motorcycles");
        catalogue.cars = ReadList(file, read.value, "Cars");
    } else {
        engine::Log::Error("{}: cannot read the showroom's catalogue", file.string());
    }
    // This runs after both lists are read, so a list whose entries were all refused is treated
    // like a missing one.
    if (catalogue.motorcycles.empty()) {
        engine::Log::Warning("{}: no motorcycle; the street motorcycle is shown", file.string());
        catalogue.motorcycles.push_back(
            {MotorcycleTemplate().name(), kMotorcycleTuning, 0.0f, false, 0});
    }
    if (catalogue.cars.empty()) {
        engine::Log::Warning("{}: no car; the hatchback is shown", file.string());
        catalogue.cars.push_back({CarTemplate().name(), kCarTuning, 0.0f, false, 0});
    }
    return catalogue;
}

const VehicleCatalogue& VehicleCatalogue::Get() {
    // Initialised on the first call and kept until the program ends, so later changes to the file
    // are not seen.
    static const VehicleCatalogue catalogue = Read(engine::AssetFolder::Resolve(kFile));
    return catalogue;
}

std::vector<engine::Template> VehicleCatalogue::MotorcycleTemplates() const {
    std::vector<engine::Template> made;
    for (const CatalogueVehicle& vehicle : motorcycles) {
        made.push_back(MotorcycleTemplateFor(vehicle.name, vehicle.tuning));
    }
    return made;
}

std::vector<engine::Template> VehicleCatalogue::CarTemplates() const {
    std::vector<engine::Template> made;
    for (const CatalogueVehicle& vehicle : cars) {
        made.push_back(CarTemplateFor(vehicle.name, vehicle.tuning));
    }
    return made;
}

void VehicleCatalogue::Register() const {
    for (const engine::Template& made : MotorcycleTemplates()) {
        game::TemplateCatalog::Register(made);
    }
    for (const engine::Template& made : CarTemplates()) {
        game::TemplateCatalog::Register(made);
    }
}

}  // namespace content
