#include "Tarv.Config/StatusKeyConfig.h"

#include "Tarv.Config/ConfigTexts.h"

namespace Tarv::Config {

const std::set<std::string, std::less<>>& StatusKeyConfig::MultiInstanceKeys() {
  static const std::set<std::string, std::less<>> keys{
      std::string(ConfigTexts::kMultiInstanceKeyA), std::string(ConfigTexts::kMultiInstanceKeyB)};
  return keys;
}

}  // namespace Tarv::Config
