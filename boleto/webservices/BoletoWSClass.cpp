#include "boleto/webservices/BoletoWSClass.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::ws {

TBoletoWSClass::TBoletoWSClass(TBoletoWS* ABoletoWS)
    : fBoletoWS(ABoletoWS),
      fGerador(std::make_unique<vero::documents::TGerador>()),
      fHTTPSend(std::make_unique<vero::foundation::THTTPSend>()) {
  fHTTPSend->Clear();
  TVidoZizave* boleto = ABoletoWS != nullptr ? ABoletoWS->Boleto() : nullptr;
  if (boleto != nullptr && boleto->Configuracoes() != nullptr) DFeSSL = boleto->Configuracoes()->WebService();
  fOAuth = std::make_unique<TOAuth>(fHTTPSend.get(), boleto);
  if (ABoletoWS != nullptr) fOAuth->Relogio = ABoletoWS->Relogio;
  if (DFeSSL != nullptr) fHTTPSend->SetTimeout(DFeSSL->TimeOut());
  fWebServiceURL = std::make_unique<TVidoZizaveWebServiceURL>(DFeSSL);
}

TBoletoWSClass::~TBoletoWSClass() = default;

std::string TBoletoWSClass::GerarRemessa() { NaoImplementado(ClassName(), "Gerar Remessa"); }

bool TBoletoWSClass::Enviar() { NaoImplementado(ClassName(), "Enviar"); }

bool TBoletoWSClass::ObterTokenAutenticacao(std::string&, vero::rtl::TDateTime&, bool) { return false; }

void TBoletoWSClass::DoLog(const std::string& AMensagem, TNivelLog ANivel) const {
  if (fBoletoWS != nullptr) fBoletoWS->DoLog(AMensagem, ANivel);
}

TRetornoEnvioClass::TRetornoEnvioClass(TVidoZizave* ABoleto)
    : Boleto(ABoleto), fLeitor(std::make_unique<vero::documents::TLeitor>()) {}

TRetornoEnvioClass::~TRetornoEnvioClass() = default;

bool TRetornoEnvioClass::LerListaRetorno() { NaoImplementado(ClassName(), "LerListaRetorno"); }

bool TRetornoEnvioClass::LerRetorno(TVidoZizaveRetornoWS*) { NaoImplementado(ClassName(), "LerRetorno"); }

bool TRetornoEnvioClass::RetornoEnvio(int AIndex) {
  // A list query has no title at its index.
  if (AIndex >= 0 && AIndex < Boleto->ListadeBoletos()->Count()) Titulo = Boleto->ListadeBoletos()->GetObject(AIndex);
  NaoImplementado(ClassName(), "Retorno Envio");
}

void TRetornoEnvioClass::LimparRetorno() {
  fRetWS.clear();
  DadosEnvio.clear();
  CodigoErro = 0;
}

void TRetornoEnvioClass::SetRetWS(const std::string& AValue) { fRetWS = vero::rtl::Trim(AValue); }

}  // namespace vero::boleto::ws
