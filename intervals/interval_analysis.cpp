#include "intervals/interval_analysis.h"

#include <cmath>

#include "numeric/normal_distribution.h"
#include "numeric/t_f_quantiles.h"

namespace orv {
namespace {

bool is_finite(const Interval& interval) {
  return std::isfinite(interval.lower) && std::isfinite(interval.upper);
}

}  // namespace

MeanAnalysis analyze_mean(const SampleSummary& sample, double alpha) {
  MeanAnalysis analysis;
  analysis.sample = sample;
  analysis.tail_probability = alpha * 0.5;
  analysis.degrees_of_freedom = sample.count - 1;
  analysis.t = t_quantile(analysis.tail_probability, analysis.degrees_of_freedom);
  analysis.interval = mean_interval(sample, analysis.t);
  return analysis;
}

bool is_finite(const MeanAnalysis& analysis) {
  return std::isfinite(analysis.t) && is_finite(analysis.interval);
}

IndependentAnalysis analyze_independent(const SampleSummary& first, const SampleSummary& second,
                                        double alpha) {
  IndependentAnalysis a;
  a.first = first;
  a.second = second;
  a.tail_probability = alpha * 0.5;
  a.pooled_mean = pooled_mean(first, second);
  a.pooled_sd = pooled_sd(first, second);
  a.welch_df = welch_df(first, second);
  if (a.welch_df) a.t_unequal = t_quantile(a.tail_probability, *a.welch_df);
  a.t_equal = t_quantile(a.tail_probability, first.count + second.count - 2);
  double z = normal_quantile(a.tail_probability);
  a.f_first = f_quantile(z, first.count - 1, second.count - 1);
  a.f_second = f_quantile(z, second.count - 1, first.count - 1);
  a.equal_variances = equal_variance_interval(first, second, a.t_equal);
  a.unequal_variances = unequal_variance_interval(first, second, a.t_unequal);
  a.variance_ratio = variance_ratio_interval(first, second, a.f_first, a.f_second);
  return a;
}

bool is_finite(const IndependentAnalysis& a) {
  bool quantiles = std::isfinite(a.t_equal) && (!a.t_unequal || std::isfinite(*a.t_unequal)) &&
                   std::isfinite(a.f_first) && a.f_first > 0 && std::isfinite(a.f_second);
  return quantiles && is_finite(a.equal_variances) && is_finite(a.unequal_variances) &&
         (!a.variance_ratio || is_finite(*a.variance_ratio));
}

}  // namespace orv
