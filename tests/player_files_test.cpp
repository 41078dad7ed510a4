// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's configuration and records are kept: the XDG folders
// for the game, a given folder, or a scratch folder that disappears.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the test's lifetime (null: unset).
class EnvVar {
public:
    // Copies any earlier value into old_ before changing it, because a later setenv may overwrite
    // the string that getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Puts the earlier value back, or unsets the variable if it had none. Objects declared in one
    // scope undo in reverse order, so nested changes to one variable unwind correctly.
    ~EnvVar() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Keeps the caller's pointer, not a copy, so the name must outlive the object; every use here
    // passes a string literal.
    const char* name_;
    // Empty when the variable was unset at construction.
    std::optional<std::string> old_;
};

// Each test gets a folder of its own under the temp directory, with an empty "dat" folder that
// stands for the shipped data.
class PlayerFilesTest : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // The process id keeps concurrent test runs apart, and remove_all clears anything left by
        // an earlier run that had the same id.
        root = fs::temp_directory_path() / ("qm-player-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "dat");
    }
    void TearDown() override {
        // Shuts the platform down before deleting the folder it may still be using.
        platform::shutdown();
        fs::remove_all(root);
    }
    // dat lives only until this helper returns, so o.dat_dir points at valid text only during the
    // init call. An ASSERT failure here returns from the helper, not from the calling test.
    void init(platform::PlayerFiles mode, const char* dir = nullptr) {
        platform::Options o;
        o.headless = true;
        const std::string dat = (root / "dat").string();
        o.dat_dir = dat.c_str();
        o.player_files = mode;
        o.player_dir = dir;
        ASSERT_EQ(platform::init(o), 0);
    }
    // Turns a failed lookup into "", so tests can compare the no-path case directly.
    static std::string path_of(platform::PlayerFolder folder, const char* name) {
        char out[4096];
        return platform::player_file_path(folder, name, out, sizeof out) ? out : "";
    }
};

// Absolute XDG variables take precedence; otherwise the game folders fall under HOME/.config and
// HOME/.local/share.
TEST_F(PlayerFilesTest, XdgFoldersFromTheVariablesOrFromHome) {
    const std::string home = (root / "home").string(), cfg = (root / "cfg").string(), data = (root / "data").string();
    struct Case {
        const char* config_var;
        const char* data_var;
        std::string config_dir, data_dir;
    };
    // In the third case, an empty config variable and a relative data variable both fall back to
    // HOME.
    const Case cases[] = {
        {cfg.c_str(), data.c_str(), cfg + "/quellmark", data + "/quellmark"},
        {nullptr, nullptr, home + "/.config/quellmark", home + "/.local/share/quellmark"},
        {"", "relative/dir", home + "/.config/quellmark", home + "/.local/share/quellmark"},  // not absolute: ignored
    };
    // HOME is set once for all cases, while xc and xd are restored at the end of every iteration.
    EnvVar h("HOME", home.c_str());
    for (const Case& c : cases) {
        EnvVar xc("XDG_CONFIG_HOME", c.config_var);
        EnvVar xd("XDG_DATA_HOME", c.data_var);
        // stderr is captured only around init, which reports both folders it chose.
        testing::internal::CaptureStderr();
        init(platform::PlayerFiles::XDG);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.config_dir), std::string::npos) << said;  // says where they are
        EXPECT_NE(said.find(c.data_dir), std::string::npos) << said;
        EXPECT_EQ(path_of(platform::PLAYER_CONFIG, "config.cfg"), c.config_dir + "/config.cfg");
        EXPECT_EQ(path_of(platform::PLAYER_DATA, "l0.lst"), c.data_dir + "/l0.lst");
        // Saving makes the folders; the data folder is not written.
        ASSERT_EQ(platform::write_player_file(platform::PLAYER_DATA, "l0.lst", "x\n", 2), 0);
        // The write created the missing data folder, and the check on the next line shows the
        // shipped "dat" folder received nothing.
        EXPECT_TRUE(fs::is_regular_file(c.data_dir + "/l0.lst"));
        EXPECT_TRUE(fs::is_empty(root / "dat"));
        // Shuts down and deletes the folders so the next case starts from nothing.
        platform::shutdown();
        fs::remove_all(root / "home");
        fs::remove_all(root / "data");
    }
}

// With HOME and both XDG variables unset, no folder can be found: the path is "", the write
// returns -1 and the open returns 0, whereas a real file handle is positive.
TEST_F(PlayerFilesTest, WithoutAnyHomeNothingCanBeSavedAndTheGameSaysSo) {
    EnvVar h("HOME", nullptr);
    EnvVar xc("XDG_CONFIG_HOME", nullptr);
    EnvVar xd("XDG_DATA_HOME", nullptr);
    testing::internal::CaptureStderr();
    init(platform::PlayerFiles::XDG);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be saved"), std::string::npos);
    EXPECT_EQ(path_of(platform::PLAYER_CONFIG, "config.cfg"), "");
    EXPECT_EQ(platform::write_player_file(platform::PLAYER_CONFIG, "config.cfg", "x", 1), -1);
    EXPECT_EQ(platform::open_player_file(platform::PLAYER_CONFIG, "config.cfg"), 0);
}

// A plain file stands where the parent folder should be, so creating the folder fails. The write
// reports -1 and leaves errno set to ENOTDIR.
TEST_F(PlayerFilesTest, AFolderThatCannotBeMadeFailsTheSave) {
    std::ofstream(root / "file") << "a file where a folder should be";
    const std::string dir = (root / "file" / "quellmark").string();
    init(platform::PlayerFiles::FOLDER, dir.c_str());
    EXPECT_EQ(platform::write_player_file(platform::PLAYER_DATA, "l0.lst", "x", 1), -1);
    EXPECT_EQ(errno, ENOTDIR);
}

TEST_F(PlayerFilesTest, ScratchFolderIsPrivateAndRemovedAtShutdown) {
    // TMPDIR points into root, so the scratch folder is made where the test can inspect it and
    // where TearDown cleans it up.
    EnvVar tmp("TMPDIR", root.c_str());
    init(platform::PlayerFiles::SCRATCH);
    const std::string path = path_of(platform::PLAYER_DATA, "l0.lst");
    // rfind with position 0 is a prefix test: the path must start with root/quellmark-player-.
    ASSERT_EQ(path.rfind((root / "quellmark-player-").string(), 0), 0u) << path;
    // Config and data files share the one scratch folder.
    EXPECT_EQ(path_of(platform::PLAYER_CONFIG, "config.cfg"), (fs::path(path).parent_path() / "config.cfg").string());
    ASSERT_EQ(platform::write_player_file(platform::PLAYER_DATA, "l0.lst", "x\n", 2), 0);
    const int file = platform::open_player_file(platform::PLAYER_DATA, "l0.lst");
    ASSERT_GT(file, 0);
    EXPECT_EQ(platform::file_getc(file), 'x');
    platform::file_close(file);
    // After this shutdown, the scratch folder must be gone.
    platform::shutdown();
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
}

}  // namespace

namespace {

// The controller mappings: the database the build ships (copied in from the
// build's data folder) and the player's own lines, each read into SDL's.
TEST_F(PlayerFilesTest, PadMappingsFromTheDataFolderThenThePlayersFile) {
    // The temporary string from string() lives until the end of this statement, so the pointer
    // stays valid throughout init.
    init(platform::PlayerFiles::FOLDER, (root / "player").string().c_str());
    // -1 means no shipped database was found.
    EXPECT_EQ(platform::load_pad_mappings().shipped, -1);  // no database yet
    const fs::path shipped = fs::path(QM_BINARY_DIR) / "dat" / "gamecontrollerdb.txt";
    fs::copy_file(shipped, root / "dat" / "gamecontrollerdb.txt");
    std::ifstream in(shipped);
    int pads = 0;
    // Counts only mapping lines, skipping blank lines and lines that start with '#'.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        ++pads;
        // SDL reads a line from a file only if a comma closes its platform.
        EXPECT_TRUE(line.ends_with(",platform:Linux,")) << line;
    }
    EXPECT_GT(pads, 100);  // the mappings SDL carries for Linux
    // The player's own mappings live in the config folder, which may not exist yet.
    const fs::path own = path_of(platform::PLAYER_CONFIG, "gamecontrollerdb.txt");
    fs::create_directories(own.parent_path());
    std::ofstream(own) << "# a pad of the player's own\n"
                          "03000000aa5500001100000001000000,Home-made pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
                          "leftx:a0,lefty:a1,platform:Linux,\n";
    const platform::PadMappings read = platform::load_pad_mappings();
    EXPECT_GE(read.shipped, 0);  // read; SDL knew these pads already
    // Exactly one player line was counted; its comment line is not.
    EXPECT_EQ(read.player, 1);   // a pad SDL did not know
}

// Screenshots go where the desktop keeps pictures: the variable, else the
// line a localised desktop writes into user-dirs.dirs, else ~/Pictures.
TEST_F(PlayerFilesTest, PicturesFolderAsTheDesktopNamesIt) {
    const std::string home = (root / "home").string();
    fs::create_directories(root / "home" / ".config");
    fs::create_directories(root / "xdg");
    struct Case {
        const char* variable;  // XDG_PICTURES_DIR, or null
        const char* config_home;  // XDG_CONFIG_HOME under root, or null for ~/.config
        const char* user_dirs;    // the file's text, or null for none
        std::string expected;
    };
    // Cases in order: no file; a localised folder with $HOME expanded; an absolute path; a
    // relative path that is ignored; a file without a pictures line; a file moved by
    // XDG_CONFIG_HOME; and the variable winning over the file.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, home + "/Pictures"},
        {nullptr, nullptr, "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
        {nullptr, nullptr, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {nullptr, nullptr, "XDG_PICTURES_DIR=\"relative\"\n", home + "/Pictures"},
        {nullptr, nullptr, "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", home + "/Pictures"},
        {nullptr, "xdg", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", home + "/Fotos"},
        {"/var/pics", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/var/pics"},
    };
    for (const Case& c : cases) {
        // Kept in a named string so its c_str pointer is valid when passed to the EnvVar below.
        const std::string config_home = c.config_home ? (root / c.config_home).string() : "";
        const fs::path file = (c.config_home ? root / c.config_home : root / "home" / ".config") / "user-dirs.dirs";
        // Both possible file locations are cleared so a file from an earlier case cannot leak into
        // this one.
        fs::remove(root / "home" / ".config" / "user-dirs.dirs");
        fs::remove(root / "xdg" / "user-dirs.dirs");
        if (c.user_dirs) std::ofstream(file) << c.user_dirs;
        // These EnvVars restore all three variables at the end of each iteration.
        EnvVar h("HOME", home.c_str());
        EnvVar v("XDG_PICTURES_DIR", c.variable);
        EnvVar x("XDG_CONFIG_HOME", c.config_home ? config_home.c_str() : nullptr);
        char out[4096];
        ASSERT_TRUE(platform::pictures_folder(out, sizeof out)) << c.expected;
        EXPECT_EQ(std::string(out), c.expected) << (c.user_dirs ? c.user_dirs : "(no file)");
    }
    // With neither HOME nor the variable set, there is no folder to offer.
    EnvVar no_home("HOME", nullptr);
    EnvVar no_variable("XDG_PICTURES_DIR", nullptr);
    char out[64];
    EXPECT_FALSE(platform::pictures_folder(out, sizeof out));
}

}  // namespace
