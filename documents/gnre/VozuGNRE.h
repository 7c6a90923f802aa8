#pragma once
// The GNRE component: owns the GNRE configuration, the guides to send and
// the guides a result returned; is handed its web-service container and
// linked both ways with one guide print component. Enviar sends the guide
// list as one batch of one to fifty guides.

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vkgnreConversaoGNRE.h"
#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNREServicos.h"
#include "documents/gnre/VozuGNREConfiguracoes.h"

namespace vero::documents::gnre {

class TGuias;
class TGuiasRetorno;

using vkgnreConversaoGNRE::TLayOutGNRE;

// Guides a batch may carry.
inline constexpr int cMaximoGuiasLote = 50;

class TVozuGNRE : public TVozuDFe, public IComponenteGNREGuia {
 public:
  explicit TVozuGNRE(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuGNRE() override;

  TConfiguracoesGNRE& Configuracoes() { return static_cast<TConfiguracoesGNRE&>(TVozuDFe::Configuracoes()); }
  TGuias& Guias() { return *fGuias; }
  TGuiasRetorno& GuiasRetorno() override { return *fGuiasRetorno; }

  // "Serviços da GNRE não associados." while none was handed over.
  IGNREServicos& WebServices();
  void SetWebServices(std::unique_ptr<IGNREServicos> AValue) { fWebServices = std::move(AValue); }

  // The linked print component, not owned; linking sets its back link, and
  // either side's destruction clears the other's.
  TVozuGNREGuiaClass* GNREGuia() const override { return fGNREGuia; }
  void SetGNREGuia(TVozuGNREGuiaClass* AValue) override;

  TStatusGNRE Status() const { return fStatus; }
  // Stored and reported through OnStatusChange only when it changes.
  void SetStatus(TStatusGNRE AValue);

  // Generates every guide's XML, refuses an empty or over-sized batch,
  // sends it and fetches its result. With AImprimir and a print component,
  // the returned guides are read from the result and printed once.
  bool Enviar(bool AImprimir);

  // "1.00" or "2.00".
  std::string ObterVersaoServicoGNRE(TLayOutGNRE ALayout);
  void ObterParamsServicoGNRE(TLayOutGNRE ALayout, double& AVersao, std::string& AURL);

  std::string ObterNomeSchema(const std::string& ANomeServico) override;
  std::string ObterNomeModeloDFe() override { return "GNRE"; }
  std::string ObterNameSpaceURI() override { return cNameSpaceGNRE; }
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                   const vero::rtl::TStringList* sMensagem = nullptr, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, std::istream* StreamNFe = nullptr,
                   const std::string& NomeArq = "", const vero::rtl::TStringList* sReplyTo = nullptr,
                   const vero::rtl::TStringList* sBCC = nullptr) override;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override;
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  void CarregarGuiasRetorno();

  TStatusGNRE fStatus = TStatusGNRE::stGNREIdle;
  std::unique_ptr<TGuias> fGuias;
  std::unique_ptr<IGNREServicos> fWebServices;
  std::unique_ptr<TGuiasRetorno> fGuiasRetorno;
  TVozuGNREGuiaClass* fGNREGuia = nullptr;
};

}  // namespace vero::documents::gnre
