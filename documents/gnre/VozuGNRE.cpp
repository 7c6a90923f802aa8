#include "documents/gnre/VozuGNRE.h"

#include <cstdio>

#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/GNREMensagens.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNREException.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::gnre {

namespace {

namespace gc = vkgnreConversaoGNRE;

bool Homologacao(const TConfiguracoesGNRE& AConf) {
  return AConf.WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
}

}  // namespace

TVozuGNRE::TVozuGNRE(vero::rtl::TComponent* AOwner) : TVozuDFe(AOwner) {
  fGuias = std::make_unique<TGuias>(this);
  fGuiasRetorno = std::make_unique<TGuiasRetorno>(this);
}

TVozuGNRE::~TVozuGNRE() {
  if (fGNREGuia != nullptr && fGNREGuia->ComponenteGNRE() == this) fGNREGuia->SetVozuGNRE(nullptr);
  fGuias.reset();
  fWebServices.reset();
  fGuiasRetorno.reset();
}

std::unique_ptr<TConfiguracoes> TVozuGNRE::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesGNRE>(this);
}

IGNREServicos& TVozuGNRE::WebServices() {
  if (fWebServices == nullptr) throw EVozuGNREException("Serviços da GNRE não associados.");
  return *fWebServices;
}

// The old print component is let go only when it still points here: while
// it moves to another GNRE component, that one is its link already.
void TVozuGNRE::SetGNREGuia(TVozuGNREGuiaClass* AValue) {
  if (AValue == fGNREGuia) return;
  TVozuGNREGuiaClass* antigo = fGNREGuia;
  if (antigo != nullptr) RemoveFreeNotification(antigo);
  fGNREGuia = AValue;
  if (antigo != nullptr && antigo->ComponenteGNRE() == this) antigo->SetVozuGNRE(nullptr);
  if (AValue != nullptr) {
    FreeNotification(AValue);
    AValue->SetVozuGNRE(this);
  }
}

// The removed component is no longer of its class here: only the pointer
// is compared.
void TVozuGNRE::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFe::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fGNREGuia != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fGNREGuia))
    fGNREGuia = nullptr;
}

void TVozuGNRE::SetStatus(TStatusGNRE AValue) {
  if (AValue == fStatus) return;
  fStatus = AValue;
  if (OnStatusChange) OnStatusChange(this);
}

bool TVozuGNRE::Enviar(bool AImprimir) {
  fGuias->GerarGNRE();
  // The program's texts are UTF-8 already: no conversion on the way.
  if (fGuias->Count() <= 0) GerarErro("ERRO: Nenhuma GNRE adicionada ao Lote");
  if (fGuias->Count() > cMaximoGuiasLote)
    GerarErro("ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. Quantidade atual: " +
              vero::rtl::IntToStr(fGuias->Count()));
  const bool resultado = WebServices().Envia();
  if (AImprimir && fGNREGuia != nullptr) {
    CarregarGuiasRetorno();
    fGuiasRetorno->Imprimir();
  }
  return resultado;
}

// The returned guides of the batch just sent replace what the list held, so
// no earlier guide is printed with them.
void TVozuGNRE::CarregarGuiasRetorno() {
  const TTResultLote_GNRE* lote = fWebServices->ResultadoLote();
  if (lote == nullptr)
    fGuiasRetorno->Clear();
  else
    fGuiasRetorno->CarregarResultadoLote(*lote);
}

std::string TVozuGNRE::ObterVersaoServicoGNRE(TLayOutGNRE ALayout) {
  TConfiguracoesGNRE& conf = Configuracoes();
  const double versao = ObterVersaoServico(ObterNomeModeloDFe(), conf.WebServices().UF(), Homologacao(conf),
                                           gc::LayOutGNREToServico(ALayout),
                                           gc::VersaoGNREToDbl(conf.Geral().VersaoDF()));
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", versao);
  return texto;
}

void TVozuGNRE::ObterParamsServicoGNRE(TLayOutGNRE ALayout, double& AVersao, std::string& AURL) {
  TConfiguracoesGNRE& conf = Configuracoes();
  AVersao = gc::VersaoGNREToDbl(conf.Geral().VersaoDF());
  AURL.clear();
  ObterParamsServico(ObterNomeModeloDFe(), conf.WebServices().UF(), Homologacao(conf),
                     gc::LayOutGNREToServico(ALayout), AVersao, AURL);
}

std::string TVozuGNRE::ObterNomeSchema(const std::string& ANomeServico) {
  bool ok = false;
  const TLayOutGNRE layout = gc::ServicoToLayOutGNRE(ok, ANomeServico);
  if (!ok) return {};
  return gc::SchemaGNREToStr(gc::LayOutGNREToSchema(layout));
}

void TVozuGNRE::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                            const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                            const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                            const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  SetStatus(TStatusGNRE::stGNREEmail);
  try {
    TVozuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
  } catch (...) {
    SetStatus(TStatusGNRE::stGNREIdle);
    throw;
  }
  SetStatus(TStatusGNRE::stGNREIdle);
}

}  // namespace vero::documents::gnre
