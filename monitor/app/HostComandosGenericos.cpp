// What the generic VOZU commands reach in the main window.

#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/answer/FormatarListas.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

[[noreturn]] void SemComponentesDFe() {
  throw vero::rtl::Exception("Componentes de documentos eletrônicos não disponíveis neste monitor");
}

}  // namespace

bool TFrmVeroRevaruz::ComandosRemotosPermitidos() const {
  return fControles.Obter<TCheckBox>("cbComandos").Checked();
}

void TFrmVeroRevaruz::FecharConexaoTCP() {
  if (FConexaoTCP != nullptr) FConexaoTCP->CloseSocket();
}

void TFrmVeroRevaruz::SalvarConfiguracao() {
  // May refuse the save (RFD on without a key) before the store is touched.
  GravarSoftwareHouse();
  // The same copy as the pages' own save, so both give the same file.
  PaginasParaConfig(*FConfig);
  GravarParametrosDispositivos(*FConfig);
  fRetratoCarga.Repor(*FConfig, fControles);
  FConfig->SalvarArquivo();
  fRetratoCarga.Tirar(*FConfig, fControles);
}

std::string TFrmVeroRevaruz::VersaoArquivoExe() const { return vero::monitor::VersaoArquivoExe(); }

std::string TFrmVeroRevaruz::ConverteEscapesHex(const std::string& texto) const {
  return vero::monitor::ConverteEscapesHex(texto);
}

vero::documents::nfe::TVozuNFe& TFrmVeroRevaruz::NFe() const {
  auto* nfe = Componente<vero::documents::nfe::TVozuNFe>("NFE");
  if (nfe == nullptr) SemComponentesDFe();
  return *nfe;
}

std::string TFrmVeroRevaruz::ObterCertificados() { return FormatarListaCertificados(NFe().SSL()); }

void TFrmVeroRevaruz::DescarregarCertificado() {
  vero::documents::nfe::TVozuNFe& nfe = NFe();
  nfe.Configuracoes().Geral().SetSSLLib(vero::documents::TSSLLib::libNone);
  nfe.SSL().DescarregarCertificado();
}

void TFrmVeroRevaruz::DefinirCertificado(const std::string& ArquivoPFX, const std::string& NumeroSerie,
                                         const std::string& Senha) {
  // The store keeps them: every later load hands them to every document component.
  TDFeCertificadoConfig& c = FConfig->DFe.Certificado;
  c.ArquivoPFX = ArquivoPFX;
  c.NumeroSerie = NumeroSerie;
  c.Senha = Senha;
  // The page shows what the next save writes back.
  CarregarSecaoMapa(*FConfig, fControles, "Certificado");
}

void TFrmVeroRevaruz::LerCertificado(std::string& ArquivoPFX, std::string& NumeroSerie, std::string& Senha) const {
  const TDFeCertificadoConfig& c = FConfig->DFe.Certificado;
  ArquivoPFX = c.ArquivoPFX;
  NumeroSerie = c.NumeroSerie;
  Senha = c.Senha;
}

void TFrmVeroRevaruz::AplicarConfiguracaoDFe() { ConfigurarComponentes(); }

void TFrmVeroRevaruz::CarregarCertificado() { NFe().SSL().CarregarCertificado(); }

void TFrmVeroRevaruz::DefinirUF(const std::string& UF) {
  FConfig->DFe.WebService.UF = UF;
  CarregarSecaoMapa(*FConfig, fControles, "WebService");
}

void TFrmVeroRevaruz::DefinirAmbiente(bool Producao) {
  FConfig->DFe.WebService.Ambiente = Producao ? 0 : 1;
  CarregarSecaoMapa(*FConfig, fControles, "WebService");
}

void TFrmVeroRevaruz::DefinirTimeZone(vero::foundation::TTimeZoneModoDeteccao Modo, const std::string& TimeZoneStr) {
  vero::foundation::TTimeZoneConf& fuso = NFe().Configuracoes().WebServices().TimeZoneConf();
  fuso.SetModoDeteccao(Modo);
  // The component's setter refuses a bad text before the store keeps it.
  fuso.SetTimeZoneStr(TimeZoneStr);
  FConfig->DFe.WebService.TimeZoneMode = static_cast<int32_t>(Modo);
  FConfig->DFe.WebService.TimeZoneStr = TimeZoneStr;
  CarregarSecaoMapa(*FConfig, fControles, "WebService");
}

void TFrmVeroRevaruz::AlterarModoTimeZone() {
  NFe().Configuracoes().WebServices().TimeZoneConf().SetModoDeteccao(
      static_cast<vero::foundation::TTimeZoneModoDeteccao>(FConfig->DFe.WebService.TimeZoneMode));
}

}  // namespace vero::monitor
