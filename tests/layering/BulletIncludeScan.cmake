# cmake -DROOT=<source tree> -P BulletIncludeScan.cmake
# Fails, naming each file and line, when a file under ROOT's src/, tests/ or bench/
# includes Bullet or a header of engine/physics/native/ without being one of the
# physics module's internals: its .cpp files and native/ headers, and the step
# benchmark (Bullet only).
set(bullet_include "#[ \t]*include[ \t]*[<\"](bullet/|bt[A-Z]|BulletCollision/|BulletDynamics/|BulletSoftBody/|LinearMath/)")
set(native_include "#[ \t]*include[ \t]*[<\"]engine/physics/native/")

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/tests/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp)
set(offenders)
foreach(file ${files})
    if(file MATCHES "^tests/layering/")
        continue()
    endif()
    set(internal FALSE)
    if(file MATCHES "^src/engine/physics/native/" OR file MATCHES "^src/engine/physics/[^/]+\\.cpp$")
        set(internal TRUE)
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        string(STRIP "${line}" line)
        if(internal)
            continue()
        endif()
        if(line MATCHES "${native_include}" OR
           (line MATCHES "${bullet_include}" AND NOT file STREQUAL "bench/PhysicsStepBench.cpp"))
            list(APPEND offenders "${file}: ${line}")
        endif()
    endforeach()
endforeach()

if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Bullet or a native physics header included outside the physics module:\n  ${listed}")
endif()
message(STATUS "Bullet is included only inside the physics module (${ROOT})")
