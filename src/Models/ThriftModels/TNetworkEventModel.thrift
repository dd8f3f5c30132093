// The messages between the client and its server. The server is not ours, so no id or type here may change.
// Names never travel: `is_friend` is the server's `friend`, which is a keyword in C++.

namespace cpp Thrift

// What the payloads are made of

struct LetterModel {
    91: optional i32 id
    92: optional i32 letter_id
    93: optional i32 position_x
    94: optional i32 position_y
}

struct WordModel {
    121: optional string data
    122: optional i32 score
    123: optional list<LetterModel> letters
    124: optional list<i32> boost_ids
}

struct BoostModel {
    391: optional i32 id
    392: optional i32 cost
    393: optional string name
    394: optional bool is_enabled
    395: optional i32 end_at
}

struct PlayerModel {
    31: optional i64 id
    32: optional string name
    33: optional i32 xp
    34: optional i32 level
    35: optional i32 gem
    36: optional string restore_code
    37: optional i32 last_load_at
    38: optional i32 score
    39: optional i32 color
    310: optional list<WordModel> words
    311: optional i32 rank
    312: optional i32 mood
    313: optional i32 status
    314: optional bool is_friend
    315: optional i32 gold
    316: optional i32 added_gold
    317: optional i32 added_xp
    318: optional list<BoostModel> used_boosts
    319: optional string invite_code
    320: optional i64 invited_by
    321: optional i32 tutorial_index
    322: optional i32 tutorial_id
    323: optional i32 theme_id
    324: optional string mobile_number
    325: optional bool verified
}

struct BoardModel {
    371: optional i32 row_size
    372: optional i32 column_size
    373: optional list<i32> letter_ids
}

struct GameModel {
    61: optional i64 id
    62: optional list<PlayerModel> players
    63: optional i32 board_id
    64: optional i32 game_status
    65: optional i32 created_at
    66: optional i32 updated_at
    67: optional i32 duration
    68: optional i32 game_type
    69: optional BoardModel board
    610: optional i32 players_max_count
}

struct AchievementModel {
    491: optional i64 id
    492: optional i32 type
    493: optional string description
    494: optional i32 gold_reward
    495: optional i32 xp_reward
    496: optional i32 status
    497: optional i32 value_limit
    498: optional i32 value_status
    499: optional i32 time_limit
}

struct LotteryPrizeModel {
    561: optional i32 id
    562: optional string name
    563: optional string description
    564: optional string image_url
}

struct LotteryModel {
    551: optional i32 id
    552: optional string name
    553: optional string description
    554: optional i32 remaining_score_until_next_chance
    555: optional i32 end_at
    556: optional LotteryPrizeModel prize
    557: optional i32 min_score
    558: optional i32 min_rank
    559: optional double current_chance
    5510: optional string location_description
}

// The payloads

struct PlayerLoadRequestData {
    21: optional string udid
    22: optional string device_name
    23: optional i32 os_type
    24: optional string os_version
    25: optional string restore_code
    26: optional string email
    27: optional string game_version
    28: optional i32 store_id
}

struct PlayerLoadResultData {
    41: optional PlayerModel player
    42: optional bool game_invitation
    43: optional string social_link
    44: optional bool split_test_indicator_theme
    45: optional i32 unclaimed_achievements
    46: optional i32 lottery_id
    47: optional list<i32> lottery_ids
}

struct ErrorData {
    51: optional i32 code
    52: optional string message
}

struct GameJoinResultData {
    81: optional GameModel game
    82: optional list<BoostModel> boosts
    83: optional i32 jump_cost
}

struct GameNewWordData {
    101: optional i64 player_id
    102: optional list<LetterModel> letters
    103: optional WordModel word
    104: optional i64 game_id
    105: optional i32 player_latest_score
}

struct PlayerSetInfoData {
    111: optional PlayerModel player
}

struct GameResultData {
    131: optional GameModel game
    132: optional list<WordModel> player_selected_words
    133: optional list<WordModel> all_selected_words
    134: optional PlayerModel player
}

struct GameJumpRequestData {
    141: optional i64 game_id
}

struct GameJumpResultData {
    151: optional PlayerModel player
    152: optional i32 consumed_gem
    153: optional i32 consumed_gold
}

struct RankingData {
    161: optional PlayerModel player
    162: optional list<PlayerModel> top_players
    163: optional list<PlayerModel> near_players
}

struct PlayerGetProfileRequestData {
    171: optional i64 player_id
}

struct PlayerGetProfileResultData {
    181: optional PlayerModel player
    182: optional i32 total_games
    183: optional i32 total_found_words
    184: optional string longest_found_word
    185: optional string favorite_word
}

struct DictionaryGetMeaningData {
    191: optional string word
    192: optional string meaning
}

struct GameGetHintData {
    201: optional i64 game_id
    202: optional LetterModel top_left_letter
    203: optional WordModel word
}

struct GameGetInfoData {
    211: optional i64 game_id
    212: optional GameModel game
}

struct FriendshipAddData {
    221: optional i64 player_id
}

struct FriendshipRemoveData {
    231: optional i64 player_id
}

struct FriendshipSearchData {
    241: optional string query
    242: optional list<PlayerModel> players
    243: optional bool suggest
}

struct FriendshipGetListData {
    251: optional i64 player_id
    252: optional list<PlayerModel> players
}

struct GameStartRequestData {
    261: optional i64 game_id
}

struct GameStartResultData {
    271: optional GameModel game
}

struct GameLeaveData {
    281: optional i64 game_id
    282: optional GameModel game
}

struct GameJoinRequestData {
    291: optional i32 game_type
}

struct NotificationData {
    301: optional string content
    302: optional i32 type
    303: optional AchievementModel achievement
    304: optional string url
}

struct GameBoostHintData {
    381: optional i64 game_id
    382: optional WordModel word
    383: optional PlayerModel player
    384: optional i32 consumed_gold
    385: optional LetterModel top_left_letter
    386: optional BoostModel boost
}

struct GameBoostScoreData {
    401: optional i64 game_id
    402: optional PlayerModel player
    403: optional i32 consumed_gold
    404: optional BoostModel boost
}

struct ClaimInvitationRewardRequestData {
    451: optional string invite_code
}

struct ClaimInvitationRewardResultData {
    461: optional i32 added_gold
    462: optional i32 gold
    463: optional i64 invited_by
}

struct FriendshipSuggestionData {
    471: optional list<PlayerModel> players
}

struct PlayerSetTutorialStateData {
    481: optional i32 id
    482: optional i32 index
}

struct AchievementGetAllData {
    501: optional i32 achievement_type
    502: optional list<AchievementModel> achievements
}

struct AchievementClaimData {
    511: optional i64 achievement_id
    522: optional AchievementModel achievement
    523: optional PlayerModel player
}

struct PlayerSetMobileNumberData {
    531: optional string mobile_number
}

struct PlayerVerifyMobileNumberData {
    541: optional string verification_code
    542: optional bool verified
    543: optional string player_restore_code
}

struct LotteryStatusData {
    571: optional i32 lottery_id
    572: optional list<LotteryModel> lotteries
}

struct GameSpecialHintData {
    591: optional i64 game_id
    592: optional WordModel word
    593: optional PlayerModel player
    594: optional i32 cost
}

// The envelope: every message is one of these, with at most one payload

struct NetworkEvent {
    11: optional string type
    12: optional string channel
    13: optional i32 timestamp
    14: optional i64 sequenceNumber
    15: optional string session
    16: optional map<string, string> parameters
    17: optional ErrorData errorData
    18: optional PlayerLoadRequestData playerLoadRequestData
    19: optional PlayerLoadResultData playerLoadResultData
    110: optional GameJoinResultData gameJoinResultData
    111: optional GameNewWordData gameNewWordData
    112: optional PlayerSetInfoData playerSetInfoData
    113: optional GameResultData gameResultData
    114: optional GameJumpRequestData gameJumpRequestData
    115: optional GameJumpResultData gameJumpResultData
    116: optional RankingData rankingData
    117: optional PlayerGetProfileRequestData playerGetProfileRequestData
    118: optional PlayerGetProfileResultData playerGetProfileResultData
    119: optional DictionaryGetMeaningData dictionaryGetMeaningData
    120: optional GameGetHintData gameGetHintData
    121: optional GameGetInfoData gameGetInfoData
    122: optional FriendshipAddData friendshipAddData
    123: optional FriendshipRemoveData friendshipRemoveData
    124: optional FriendshipSearchData friendshipSearchData
    125: optional FriendshipGetListData friendshipGetListData
    126: optional GameStartRequestData gameStartRequestData
    127: optional GameStartResultData gameStartResultData
    128: optional GameLeaveData gameLeaveData
    129: optional GameJoinRequestData gameJoinRequestData
    130: optional NotificationData notificationData
    134: optional GameBoostHintData gameBoostHintData
    135: optional GameBoostScoreData gameBoostScoreData
    139: optional ClaimInvitationRewardRequestData claimInvitationRewardRequestData
    140: optional ClaimInvitationRewardResultData claimInvitationRewardResultData
    141: optional FriendshipSuggestionData friendshipSuggestionData
    142: optional PlayerSetTutorialStateData playerSetTutorialStateData
    143: optional AchievementGetAllData achievementGetAllData
    144: optional AchievementClaimData achievementClaimData
    145: optional PlayerSetMobileNumberData playerSetMobileNumberData
    146: optional PlayerVerifyMobileNumberData playerVerifyMobileNumberData
    147: optional LotteryStatusData lotteryStatusData
    148: optional GameSpecialHintData gameSpecialHintData
}
