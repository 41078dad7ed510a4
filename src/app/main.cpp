// Entry point of the game: platform start-up, the main loop, shutdown.
#include "core/game_flow.h"
#include "app/main_loop.h"
#include "platform/platform.h"

int main() {
    platform::set_caption("Quellmark");
    platform::Options options;
    if (platform::init(options) != 0) return -1;
    if (platform::select_back_buffer() != 0) return -1;
    app::reset_flow();
    while (platform::process_messages() == 0 && platform::clear_screen() == 0) {
        if (app::run_frame()) break;
        platform::present();
    }
    platform::shutdown();
    return 0;
}
