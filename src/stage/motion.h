#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace verbolina {

// One animation step; there are 40 a second.
inline constexpr double stepMs = 25;

using Action = std::function<void()>;

enum class Ease { linear, in, out, inOut, overshoot };

double eased(Ease ease, double progress);

// Where a tween takes a clip. What is left out stays as it is.
struct Pose {
  std::optional<double> x, y, scale, rotation, alpha;
};

// Something that a clip has asked to happen later: a timer, or a tween when it has `progress`.
struct Task {
  static constexpr int forever = -1;

  double intervalMs = 0;
  double leftMs = 0;
  int runs = 1;  // 0 once finished or stopped
  Action due;
  std::function<void(const Task& self, double share)> progress;
  Pose target;  // the properties that a tween still controls
};

// A handle on a clip's timer. It may be dropped, and is harmless once the timer or its clip is gone.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool running() const;
  void stop();
  // Starts the current wait again.
  void setInterval(double ms);

 private:
  std::weak_ptr<Task> task;
};

}  // namespace verbolina
