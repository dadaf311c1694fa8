/*
 * Sets the editor factory, which makes a new EditorScene at each call and hands every one the same
 * LevelUpload.
 */
#include "game/EditorWiring.h"

#include <memory>

#include "game/editor/EditorScene.h"
#include "game/editor/LevelUpload.h"

namespace game {

void addEditorFactory(core::Factories& factories) {
    // One upload for the application's life, made with the first editor.
    auto upload = std::make_shared<std::unique_ptr<editor::LevelUpload>>();
    // The shared outer pointer keeps the lambda copyable, and all copies see one upload.
    factories.editor = [upload](core::GameContext& context) -> std::shared_ptr<core::Scene> {
        if (!*upload) {
            // Held by reference for later host lookups, so the settings must outlive the upload.
            const core::Settings& settings = context.settings;
            *upload = std::make_unique<editor::LevelUpload>(context.engine.platform().http(), context.shell,
                                                            [&settings] { return settings.text("level_host"); });
        }
        return std::make_shared<editor::EditorScene>(context, **upload);
    };
}

}  // namespace game
