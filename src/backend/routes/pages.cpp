// What the game's links lead to: the pictures in answers, and the pages that a browser opens.
#include "backend/core/text.h"
#include "backend/routes/routes.h"
#include "platform/files.h"

namespace veyra::backend {
namespace {

/// A file under `folder`. Names hold no dots and no slashes, so a path cannot leave it.
std::string ReadBelow(std::filesystem::path folder, const std::vector<std::string>& names, const char* extension) {
  const std::string allowed = std::string(kLettersAndDigits) + "_-";
  for (const std::string& name : names) {
    if (name.empty() || name.find_first_not_of(allowed) != name.npos) throw Refusal(kNotFound, "There is no such file");
    folder /= name;
  }
  folder += extension;
  std::error_code tooLong;
  auto content = std::filesystem::is_regular_file(folder, tooLong) ? ReadFile(folder) : std::nullopt;
  if (!content) throw Refusal(kNotFound, "There is no such file");
  return std::move(*content);
}

Reply Picture(Call& call) {
  constexpr std::string_view kExtension = ".png";
  std::string& name = call.args.back();
  if (name.ends_with(kExtension)) name.resize(name.size() - kExtension.size());
  return {"image/png", ReadBelow(call.backend.options.assetsDir / "art", call.args, kExtension.data())};
}

Reply Page(Call& call) {
  return {"text/html; charset=utf-8", ReadBelow(call.backend.options.assetsDir / "text" / "pages", call.args, ".html")};
}

}  // namespace

void AddPageRoutes(Router& router, Backend&) {
  router.Serve("/pictures").Get("/...", Anyone, Picture);
  router.Serve("/pages").Get("/*", Anyone, Page);
}

}  // namespace veyra::backend
