// The camera: world position of the screen's top-left corner.
#pragma once

namespace player {

extern double camera_x;
extern double camera_y;
extern int camera_hold;  // set by the stage hooks to stop the camera following

// Moves the camera after the heroine (called by the heroine's update).
void update_camera();

}  // namespace player
