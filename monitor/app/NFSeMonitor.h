#pragma once
// The NFS-e component as the window owns it: the component, the DANFSe
// report it links and its mail link, and the hook that, before a DANFSe
// print or PDF, links the report and gives it the printing settings of the
// configuration.

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "monitor/app/MailDFeVozu.h"

namespace vero::monitor {

class TMonitorConfig;
class TFrmVeroRevaruz;

// The report is a member of the derived class, so it goes before the
// component it unlinks itself from; the mail link goes last of all.
class TNFSeDoMonitor : public vero::documents::nfse::TVozuNFSeX {
 public:
  TNFSeDoMonitor();
  ~TNFSeDoMonitor() override;

  vero::documents::nfse::danfse::TVozuNFSeXDANFSeRL VozuNFSeXDANFSeRL1;
  std::unique_ptr<TMailDFeVozu> Mail;
};

// With a note loaded, links the report; then the printing settings.
void ConfiguraDANFSe(TNFSeDoMonitor& nfse, const TMonitorConfig& config, bool gerarPDF, const std::string& preview);

// The e-mail template with the variables of the first loaded note
// replaced; an empty one when the template is blank, the template as it
// stands without notes.
std::string SubstituirVariaveisNFSe(const vero::documents::nfse::TVozuNFSeX& nfse, const std::string& texto);

// The store's NFS-e settings into the component; the city code last, since
// setting it selects the provider.
void AplicarConfiguracaoNFSe(vero::documents::nfse::TVozuNFSeX& nfse, TFrmVeroRevaruz& janela);

}  // namespace vero::monitor
