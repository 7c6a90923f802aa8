#pragma once
// The NF-e component's configuration tree: the family section "NFe", the
// service-address table "VozuNFeServicos", the general settings only NF-e
// has (model, layout version, NFC-e security code and QR-code format,
// writer switches) and the folders of notes, voidings and events.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/vknConversaoNFe.h"

namespace vero::documents::nfe {

using vknConversaoNFe::TForcarGeracaoTag;
using vknConversaoNFe::TvknModeloDF;
using vknConversaoNFe::TvknVersaoDF;
using vknConversaoNFe::TvknVersaoQrCode;

class TConfiguracoesNFe;

class TGeralConfNFe : public TGeralConf {
 public:
  explicit TGeralConfNFe(TConfiguracoes* AConfiguracoes);

  void Assign(const TGeralConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  TvknModeloDF ModeloDF() const { return fModeloDF; }
  // Also stores ModeloDFCodigo (55, 65).
  void SetModeloDF(TvknModeloDF AValue);
  int32_t ModeloDFCodigo() const { return fModeloDFCodigo; }
  TvknVersaoDF VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TvknVersaoDF AValue) { fVersaoDF = AValue; }
  bool AtualizarXMLCancelado() const { return fAtualizarXMLCancelado; }
  void SetAtualizarXMLCancelado(bool AValue) { fAtualizarXMLCancelado = AValue; }
  const std::string& IdCSC() const { return fIdCSC; }
  // A changed text is stored as its number with six digits ("abc": "000000").
  void SetIdCSC(const std::string& AValue);
  const std::string& CSC() const { return fCSC; }
  // A changed text is stored trimmed.
  void SetCSC(const std::string& AValue);
  TvknVersaoQrCode VersaoQRCode() const { return fVersaoQRCode; }
  void SetVersaoQRCode(TvknVersaoQrCode AValue) { fVersaoQRCode = AValue; }
  bool CamposFatObrigatorios() const { return fCamposFatObrigatorios; }
  void SetCamposFatObrigatorios(bool AValue) { fCamposFatObrigatorios = AValue; }
  TForcarGeracaoTag ForcarGerarTagRejeicao938() const { return fForcarGerarTagRejeicao938; }
  void SetForcarGerarTagRejeicao938(TForcarGeracaoTag AValue) { fForcarGerarTagRejeicao938 = AValue; }
  TForcarGeracaoTag ForcarGerarTagRejeicao906() const { return fForcarGerarTagRejeicao906; }
  void SetForcarGerarTagRejeicao906(TForcarGeracaoTag AValue) { fForcarGerarTagRejeicao906 = AValue; }

 private:
  TvknModeloDF fModeloDF = TvknModeloDF::moNFe;
  int32_t fModeloDFCodigo = 55;
  TvknVersaoDF fVersaoDF = TvknVersaoDF::ve400;
  bool fAtualizarXMLCancelado = false;
  std::string fIdCSC;
  std::string fCSC;
  TvknVersaoQrCode fVersaoQRCode = TvknVersaoQrCode::veqr200;
  bool fCamposFatObrigatorios = true;
  TForcarGeracaoTag fForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
  TForcarGeracaoTag fForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
};

class TArquivosConfNFe : public TArquivosConf {
 public:
  explicit TArquivosConfNFe(TConfiguracoes* AConfiguracoes);

  void Assign(const TArquivosConf& Source) override;
  void GravarIni(vero::rtl::TCustomIniFile& AIni) const override;
  void LerIni(const vero::rtl::TCustomIniFile& AIni) override;

  // Folder of a note's file; model code 0 follows the component's model,
  // a negative one adds no literal.
  std::string GetPathNFe(vero::rtl::TDateTime Data = 0, const std::string& CNPJ = "", const std::string& IE = "",
                         int32_t Modelo = 0);
  std::string GetPathInu(const std::string& CNPJ = "", const std::string& IE = "", const std::string& Modelo = "");
  // With AdicionarLiteral, the event's folder name is appended.
  std::string GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ = "",
                            const std::string& IE = "", vero::rtl::TDateTime Data = 0);

  bool EmissaoPathNFe() const { return fEmissaoPathNFe; }
  void SetEmissaoPathNFe(bool AValue) { fEmissaoPathNFe = AValue; }
  bool SalvarEvento() const { return fSalvarEvento; }
  void SetSalvarEvento(bool AValue) { fSalvarEvento = AValue; }
  bool SalvarApenasNFeProcessadas() const { return fSalvarApenasNFeProcessadas; }
  void SetSalvarApenasNFeProcessadas(bool AValue) { fSalvarApenasNFeProcessadas = AValue; }
  bool NormatizarMunicipios() const { return fNormatizarMunicipios; }
  void SetNormatizarMunicipios(bool AValue) { fNormatizarMunicipios = AValue; }
  const std::string& PathNFe() const { return fPathNFe; }
  void SetPathNFe(const std::string& AValue) { fPathNFe = AValue; }
  const std::string& PathInu() const { return fPathInu; }
  void SetPathInu(const std::string& AValue) { fPathInu = AValue; }
  const std::string& PathEvento() const { return fPathEvento; }
  void SetPathEvento(const std::string& AValue) { fPathEvento = AValue; }
  const std::string& PathArquivoMunicipios() const { return fPathArquivoMunicipios; }
  void SetPathArquivoMunicipios(const std::string& AValue) { fPathArquivoMunicipios = AValue; }

 private:
  bool fEmissaoPathNFe = false;
  bool fSalvarEvento = false;
  bool fSalvarApenasNFeProcessadas = false;
  bool fNormatizarMunicipios = false;
  std::string fPathNFe, fPathInu, fPathEvento, fPathArquivoMunicipios;
  // The settings above with their INI keys, in the order they are written.
  static const TCampoArquivos<TArquivosConfNFe> kCampos[8];
};

class TConfiguracoesNFe : public TConfiguracoes {
 public:
  explicit TConfiguracoesNFe(vero::rtl::TComponent* AOwner = nullptr);

  TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
  TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

// The name of the table of service addresses and its built-in text.
inline constexpr const char* cNomeRecursoServicosNFe = "VozuNFeServicos";
// Registers the built-in table once (the program's resource of that name).
void RegistrarRecursoServicosNFe();

}  // namespace vero::documents::nfe
