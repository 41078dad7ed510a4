// The boss's pictures: the pose sets each stage fills, and the drawing of
// the boss by pose, blinking while it recovers.
#include "boss/boss.h"
#include "boss/bullets.h"
#include "core/camera.h"
#include "platform/platform.h"

#include <type_traits>
#include <iterator>

namespace boss {

int pose_sets[POSE_SET_COUNT][POSE_SET_PICTURES] = {{-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1}};

namespace {

constexpr int CELL = 80;  // boss pictures are 80 x 80 cells in one row
constexpr int BULLET_CELL = 128;

// The five picture sets, one per pose that behaviours set.
enum PoseSet : int { SET_IDLE, SET_MOVE, SET_LEAP, SET_CAST, SET_GATHER, SET_COUNT };
static_assert(SET_COUNT == POSE_SET_COUNT);

// How one pose is animated from its set: picture (c mod cycle) / hold,
// counted backwards from the last picture when `backwards`.
struct PoseRow {
    int pose;
    int set;
    int pictures;
    int hold;  // frames each picture shows
    bool backwards;
};
static_assert(std::is_trivially_copyable_v<PoseRow>);

constexpr PoseRow POSES[] = {
    {POSE_IDLE, SET_IDLE, 6, 5, true},        // floating, last picture to first
    {POSE_MOVE, SET_MOVE, 4, 5, false},       // moving, first to last
    {POSE_LEAP, SET_LEAP, 4, 5, true},        // leaping
    {POSE_CAST, SET_CAST, 4, 5, true},        // casting
    {POSE_GATHER, SET_GATHER, 4, 6, true},    // gathering power, 6 frames each
};
static_assert(sizeof POSES / sizeof POSES[0] == SET_COUNT);

// Which file fills which set on which stage (null: the stage leaves the set).
struct StagePictures {
    const char* sets[SET_COUNT];
    bool bullets;  // loads the bullet frame set
};
static_assert(std::is_trivially_copyable_v<StagePictures>);

constexpr StagePictures STAGE_FILES[] = {
    {{"dat/img/stage1/c00.dat", "dat/img/stage1/c03.dat", "dat/img/stage1/c04.dat", "dat/img/stage1/c06.dat",
      nullptr},
     false},
    {{nullptr, nullptr, "dat/img/stage2/s00.dat", "dat/img/stage2/s01.dat", nullptr}, false},
    {{nullptr, "dat/img/stage3/m00.dat", nullptr, nullptr, nullptr}, false},
    {{nullptr, nullptr, nullptr, "dat/img/stage4/r01.dat", "dat/img/stage4/r00.dat"}, true},
    {{nullptr, "dat/img/stage5/e00.dat", nullptr, "dat/img/stage5/e01.dat", nullptr}, true},
};
static_assert(std::size(STAGE_FILES) == BOSS_STAGE_COUNT);

const PoseRow* pose_row(int pose) {
    for (const PoseRow& row : POSES)
        if (row.pose == pose) return &row;
    return nullptr;
}

}  // namespace

void load_boss_pictures(int stage) {
    if (stage < 0 || stage >= BOSS_STAGE_COUNT) return;
    const StagePictures& s = STAGE_FILES[stage];
    for (int set = 0; set < SET_COUNT; ++set) {
        if (s.sets[set] == nullptr) continue;
        const int n = POSES[set].pictures;
        platform::load_image_cells(s.sets[set], n, n, 1, CELL, CELL, pose_sets[set]);
    }
    if (s.bullets)
        platform::load_image_cells("dat/img/stage4/rb1.dat", BULLET_FRAME_COUNT, BULLET_FRAME_COUNT, 1, BULLET_CELL,
                                   BULLET_CELL, bullet_frames);
}

// Nothing while defeated or out of a fight, nor on even counters while
// recovering; otherwise the pose's picture at the boss, mirrored when it
// faces right.
void draw_boss() {
    const BossRecord& r = boss_record;
    if (r.state == BOSS_DEFEATED || r.state <= 0) return;
    if (r.state == BOSS_RECOVERING && r.anim_counter % 2 == 0) return;
    const PoseRow* row = pose_row(r.pose);
    if (row == nullptr) return;
    const int step = (r.anim_counter % (row->pictures * row->hold)) / row->hold;
    const int picture = row->backwards ? row->pictures - 1 - step : step;
    const core::ScreenPoint at = core::world_to_screen(r.x, r.y);
    platform::draw_rota(at.x, at.y, 1.0, 0.0, pose_sets[row->set][picture], true, r.facing == 1);
}

}  // namespace boss
