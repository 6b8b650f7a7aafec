/*
 * Registers the scenes first, then runs the application, whose result becomes the exit code.
 */
#include "content/scenes/SceneList.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    content::RegisterScenes();
    engine::Application application;
    return application.Run(argc, argv);
}
