#pragma once

namespace modara {

/// The places where the game asks for an ad. A key that ends in F is an interstitial, and is also
/// its analytics position; R is a rewarded video, M a banner.
struct AdsTuKey {
  static constexpr char kindra_level_fail_retry_F[] = "kindra_level_fail_retry_F";
  static constexpr char kindra_level_finish_get_F[] = "kindra_level_finish_get_F";
  static constexpr char kindra_level_finish_double_R[] = "kindra_level_finish_double_R";
  static constexpr char kindra_level_fail_skip_R[] = "kindra_level_fail_skip_R";
  static constexpr char kindra_level_bonus_R[] = "kindra_level_bonus_R";
  static constexpr char kindra_level_ending_pose_R[] = "kindra_level_ending_pose_R";
  static constexpr char kindra_level_banner_M[] = "kindra_level_banner_M";
  static constexpr char kindra_level_clothes_unlock_R[] = "kindra_level_clothes_unlock_R";
  static constexpr char kindra_dressing_unlock_R[] = "kindra_dressing_unlock_R";
  static constexpr char kindra_level_meddle_F[] = "kindra_level_meddle_F";
  static constexpr char kindra_dressing_back_F[] = "kindra_dressing_back_F";
  static constexpr char kindra_level_finish_1_F[] = "kindra_level_finish_1_F";
  static constexpr char kindra_coldstart_openad[] = "kindra_coldstart_openad";
  static constexpr char kindra_hotstart_openad[] = "kindra_hotstart_openad";
};

}  // namespace modara
