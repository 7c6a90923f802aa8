#pragma once
// Service addresses whose replacing file is the user's.

#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"

namespace vero::documents {

// Only a regular file of bounded size is read as the replacing address
// file, so a pipe or a huge file cannot hold the program.
class TWebServicesConfArquivoComum : public TWebServicesConf {
 public:
  using TWebServicesConf::TWebServicesConf;

  std::string LerParamsIni() const override;
};

}  // namespace vero::documents
