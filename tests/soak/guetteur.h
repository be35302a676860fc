#pragma once
// Watches a walk from another thread. An action that does not return within the
// bound is a hang (a blocked loop, a nested event loop waiting for nothing): the
// walk's own thread cannot notice it, so this one says where it stopped and ends
// the run. How long an action takes otherwise is the machine's business.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace essai {

class Guetteur {
public:
    Guetteur(std::chrono::seconds borne, std::uint64_t graine)
        : borne_(borne), graine_(graine), fil_([this] { guetter(); })
    {
    }
    ~Guetteur()
    {
        {
            const std::lock_guard garde(verrou_);
            arret_ = true;
        }
        reveil_.notify_one();
        fil_.join();
    }
    Guetteur(const Guetteur &) = delete;
    Guetteur &operator=(const Guetteur &) = delete;

    void debut(int action)
    {
        const std::lock_guard garde(verrou_);
        action_ = action;
        depuis_ = Horloge::now();
    }
    void fin()
    {
        const std::lock_guard garde(verrou_);
        action_ = -1;
    }

private:
    using Horloge = std::chrono::steady_clock;

    void guetter()
    {
        std::unique_lock garde(verrou_);
        while (!reveil_.wait_for(garde, std::chrono::milliseconds(200), [this] { return arret_; })) {
            if (action_ < 0 || Horloge::now() - depuis_ < borne_)
                continue;
            // Not through Qt's message handler: the walk's thread owns it.
            std::fprintf(stderr,
                         "L'action %d ne rend pas la main depuis %lld s : le programme est bloqué.\n"
                         "Rejouer avec VELMORA_SOAK_SEED=%llu VELMORA_SOAK_ACTIONS=%d VELMORA_SOAK_TRACE=1\n",
                         action_, static_cast<long long>(borne_.count()), static_cast<unsigned long long>(graine_),
                         action_ + 1);
            std::fflush(stderr);
            std::abort();
        }
    }

    const std::chrono::seconds borne_;
    const std::uint64_t graine_;
    std::mutex verrou_;
    std::condition_variable reveil_;
    bool arret_ = false;
    int action_ = -1;
    Horloge::time_point depuis_;
    std::thread fil_; // last: it starts once everything it reads is ready
};

} // namespace essai
