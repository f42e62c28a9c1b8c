#pragma once

#include <span>

namespace quenzo::analysis {

// The sums of the normal equations of y = slope × x + intercept with
// weights w, over points added one after another: the sums are formed in
// the order the points come, so the same points in the same order always
// give the same line, bit for bit.
class LeastSquaresSums {
 public:
  void Add(double x, double y, double w) {
    s_xx_ += x * x * w;
    s_x_ += x * w;
    s_xy_ += x * y * w;
    s_w_ += w;
    s_y_ += y * w;
    if (w != 0) {
      shared_x_.Meet(x);
      shared_y_.Meet(y);
    }
  }
  // The line, solved by elimination; see LeastSquaresLine.
  void Solve(double& slope, double& intercept) const;

 private:
  // Whether every point that counts has the same value, and which.
  struct SharedValue {
    void Meet(double value) {
      if (count_ > 0 && value != value_) same_ = false;
      value_ = value;
      ++count_;
    }
    bool Shared() const { return count_ > 0 && same_; }

    double value_ = 0;
    long long count_ = 0;
    bool same_ = true;
  };

  double s_xx_ = 0, s_x_ = 0, s_xy_ = 0, s_w_ = 0, s_y_ = 0;
  SharedValue shared_x_, shared_y_;
};

// The weighted least-squares line y = slope × x + intercept, from the normal
// equations solved by elimination; points of weight 0 add nothing. The
// spans have the same length. Raises the division-by-zero fault when the
// system is singular in the elimination's own terms (S_xx or d exactly 0:
// every used x is 0, or all share one x). Used points that all share one y
// give the flat line through them exactly: slope 0, intercept that y.
void LeastSquaresLine(std::span<const double> x, std::span<const double> y,
                      std::span<const double> w, double& slope, double& intercept);

}  // namespace quenzo::analysis
