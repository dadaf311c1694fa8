// The editor in the whole game over the small asset folder of the application's tests, with the real
// pieces' atlas and number font in it, so that every picture has its real size.
#pragma once

#include <gtest/gtest.h>

#include "../../platform/TempFolder.h"
#include "../app/AssetFixture.h"
#include "EditorRun.h"

class EditorFixture : public ::testing::Test, public EditorRun {
protected:
    EditorFixture();
    void start(int level, const std::string& device = "android", int width = 1280, int height = 720) {
        EditorRun::start(folder.path().string(), level, device, width, height);
    }

    TempFolder folder;
    AssetFixture assets{folder.path()};
};
