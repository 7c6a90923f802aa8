#pragma once
// The receipt (POS) printer: its settings, the port through an owned device,
// the text with formatting tags turned into the chosen dialect's bytes,
// status and identification reading, and a trace.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinterClass.h"
#include "devices/posprinter/VozuPosPrinterHook.h"
#include "devices/posprinter/VozuPosPrinterTypes.h"
#include "devices/transport/VozuDevice.h"
#include "devices/transport/VozuTagProcessor.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

using TVozuGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;
using TVozuPosOnAguardarCheque =
    std::function<void(TVozuPosPrinterStatus AStatus, TVozuPosOperacaoCheque Operacao, bool& CancelarEspera)>;

// Lines waiting to be printed; every change tells the printer, which prints
// them once there are more than LinhasBuffer.
class TVozuPosBuffer {
 public:
  explicit TVozuPosBuffer(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
  int Count() const { return lines_.Count(); }
  const std::string& Strings(int i) const { return lines_[i]; }
  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Clear();
  void SetText(const std::string& text);
  void Assign(const vero::rtl::TStringList& lines);

 private:
  void Changed();
  vero::rtl::TStringList lines_;
  std::function<void()> onChange_;
};

// Fourteen "1" or "0" for stErro to stBOF, separated by "|".
std::string FormataPrinterStatus(TVozuPosPrinterStatus ConjuntoDeStatus);

class TVozuPosPrinter : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuPosPrinter(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuPosPrinter() override;

  void Ativar();
  void Desativar();
  bool Ativo() const { return ativo_; }
  void SetAtivo(bool AValue);

  TVozuPosPrinterModelo Modelo() const { return modelo_; }
  void SetModelo(TVozuPosPrinterModelo AValue);
  std::string Porta() const;
  void SetPorta(const std::string& AValue);
  TVozuDevice& Device() { return *device_; }
  const TVozuDevice& Device() const { return *device_; }

  TVozuPosPaginaCodigo PaginaDeCodigo() const { return paginaDeCodigo_; }
  void SetPaginaDeCodigo(TVozuPosPaginaCodigo AValue);
  int32_t ColunasFonteNormal() const { return colunasFonteNormal_; }
  void SetColunasFonteNormal(int32_t AValue) { colunasFonteNormal_ = AValue; }
  uint8_t EspacoEntreLinhas() const { return espacoEntreLinhas_; }
  void SetEspacoEntreLinhas(uint8_t AValue) { espacoEntreLinhas_ = AValue; }

  TVozuECFConfigBarras& ConfigBarras() { return *configBarras_; }
  TVozuConfigQRCode& ConfigQRCode() { return configQRCode_; }
  TVozuConfigLogo& ConfigLogo() { return configLogo_; }
  TVozuConfigGaveta& ConfigGaveta() { return configGaveta_; }
  TVozuConfigModoPagina& ConfigModoPagina() { return configModoPagina_; }
  TVozuPosCheques& Cheques() { return cheques_; }

  int32_t LinhasEntreCupons() const { return linhasEntreCupons_; }
  void SetLinhasEntreCupons(int32_t AValue) { linhasEntreCupons_ = AValue; }
  bool CortaPapel() const { return cortaPapel_; }
  void SetCortaPapel(bool AValue) { cortaPapel_ = AValue; }
  TVozuPosTipoCorte TipoCorte() const { return tipoCorte_; }
  void SetTipoCorte(TVozuPosTipoCorte AValue) { tipoCorte_ = AValue; }
  bool TraduzirTags() const;
  void SetTraduzirTags(bool AValue);
  bool IgnorarTags() const;
  void SetIgnorarTags(bool AValue);
  int32_t LinhasBuffer() const { return linhasBuffer_; }
  void SetLinhasBuffer(int32_t AValue) { linhasBuffer_ = AValue; }
  bool ControlePorta() const { return controlePorta_; }
  void SetControlePorta(bool AValue) { controlePorta_ = AValue; }
  bool VerificarImpressora() const { return verificarImpressora_; }
  void SetVerificarImpressora(bool AValue) { verificarImpressora_ = AValue; }
  std::string ArqLOG;

  TVozuGravarLog OnGravarLog;
  TVozuGravarLog OnEnviarStringDevice;
  TVozuPosOnAguardarCheque OnAguardarCheque;

  int32_t Colunas() const;
  int32_t ColunasFonteCondensada() const;
  int32_t ColunasFonteExpandida() const;
  TVozuPosBuffer& Buffer() { return buffer_; }
  TVozuPosPrinterClass* ModeloExterno() const { return modeloExterno_; }
  void SetModeloExterno(TVozuPosPrinterClass* AValue) { modeloExterno_ = AValue; }
  TVozuPosFonte FonteStatus() const { return fonteStatus_; }
  uint8_t Alinhamento() const { return alinhamento_; }
  bool EmModoPagina() const { return emModoPagina_; }
  bool Inicializada() const { return inicializada_; }
  const vero::rtl::TStringList& TagsNaoSuportadas() const { return dialeto_->TagsNaoSuportadas; }
  // The dialect in use.
  TVozuPosPrinterClass& Dialeto() { return *dialeto_; }
  TVozuTagProcessor& TagProcessor() { return *tagProcessor_; }

  void Imprimir(const std::string& AString = "", bool PulaLinha = false, bool DecodificarTags = true,
                bool CodificarPagina = true, int32_t Copias = 1);
  void ImprimirLinha(const std::string& AString);
  void ImprimirCmd(const std::string& AString);
  void EnviarStringDevice(std::string AString);
  std::string DecodificarTagsFormatacao(const std::string& AString);
  std::string CodificarPaginaDeCodigo(const std::string& ATexto);
  std::string TxRx(const std::string& ACmd, uint8_t BytesToRead = 1, int32_t ATimeOut = 0,
                   bool WaitForTerminator = false);
  void GravarLog(std::string ALogLine, bool Traduz = false, bool AdicionaTempo = true);
  TVozuPosPrinterStatus LerStatusImpressora(int32_t Tentativas = 1);
  std::string LerInfoImpressora();
  void AtivarPorta();
  void DesativarPorta();
  void Loaded() override;

  // Capabilities read from the identification once: 1 or 0, -1 when the
  // port cannot be read.
  int32_t TemGuilhotina() { return Capacidade(0); }
  int32_t TemCheque() { return Capacidade(1); }
  int32_t TemAutenticacao() { return Capacidade(2); }
  int32_t TemMICR() { return Capacidade(3); }

  // ---- tag translation and printing routines ----
  void TraduzirTag(const std::string& ATag, std::string& TagTraduzida);
  void TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco, std::string& BlocoTraduzido);
  std::string AjustarCodBarras(const std::string& ABarCode, const std::string& ABarCodeTag);
  std::string ProcessarComandoBMP(const std::string& ConteudoBloco);
  std::string ProcessarPosicionaXY(const std::string& ConteudoBloco);
  std::string ConfigurarRegiaoModoPagina(int32_t AEsquerda, int32_t ATopo, int32_t AAltura, int32_t ALargura,
                                         TVozuPosDirecao ADirecao = TVozuPosDirecao::dirEsquerdaParaDireita);
  int32_t AlturaDeLinhas(int32_t ALinhas) const;
  int32_t ModulosQRCode(const std::string& ATexto) const;
  bool EhArquivoBMPMonocromatico(const std::string& ArquivoImagem) const;
  void ImprimirImagemArquivo(const std::string& ArquivoBMP);
  void ImprimirLogo(int32_t AKC1 = -1, int32_t AKC2 = -1, int32_t AFatorX = -1, int32_t AFatorY = -1);
  void GravarLogoArquivo(const std::string& ArquivoBMP, int32_t AKC1 = -1, int32_t AKC2 = -1);
  void ApagarLogo(int32_t AKC1 = -1, int32_t AKC2 = -1);
  void ImprimirTags();

 private:
  void RegistrarTags();
  void TrechoDecodificado(const std::string& ATrecho);
  void BufferMudou();
  bool PortaLegivel() const;
  int32_t Capacidade(int index);
  void LiberarHook();
  void PrepararHook();
  std::string TempoLog(const char* formato) const;
  // Whether a trace line would go anywhere: lines are built only then.
  bool LogLigado() const { return OnGravarLog || !ArqLOG.empty(); }
  // Whether CodificarPaginaDeCodigo would give the text back as it is.
  bool PassaIntactoPelaPagina(std::string_view ATexto) const;

  std::unique_ptr<TVozuDevice> device_;
  std::unique_ptr<TVozuECFConfigBarras> configBarras_;
  TVozuConfigQRCode configQRCode_;
  TVozuConfigLogo configLogo_;
  TVozuConfigGaveta configGaveta_;
  TVozuConfigModoPagina configModoPagina_;
  TVozuPosCheques cheques_;
  std::unique_ptr<TVozuTagProcessor> tagProcessor_;
  TVozuPosBuffer buffer_;

  // The dialect; not owned when it is the external model.
  TVozuPosPrinterClass* dialeto_ = nullptr;
  std::unique_ptr<TVozuPosPrinterClass> dialetoProprio_;
  TVozuPosPrinterClass* modeloExterno_ = nullptr;
  std::unique_ptr<TVozuPosPrinterHook> hook_;
  TVozuGravarLog onEnviarStringDeviceSalvo_;
  std::array<int32_t, 4> capacidades_{-2, -2, -2, -2};

  TVozuPosPrinterModelo modelo_ = TVozuPosPrinterModelo::ppTexto;
  TVozuPosPaginaCodigo paginaDeCodigo_ = TVozuPosPaginaCodigo::pc850;
  int32_t colunasFonteNormal_ = 48;
  uint8_t espacoEntreLinhas_ = 0;
  int32_t linhasEntreCupons_ = 0;
  bool cortaPapel_ = true;
  TVozuPosTipoCorte tipoCorte_ = TVozuPosTipoCorte::ctTotal;
  int32_t linhasBuffer_ = 0;
  bool controlePorta_ = false;
  bool verificarImpressora_ = false;

  bool ativo_ = false;
  TVozuPosFonte fonteStatus_{TVozuPosTipoFonte::ftNormal};
  uint8_t alinhamento_ = 0;
  bool emModoPagina_ = false;
  bool inicializada_ = false;
};

}  // namespace vero::devices
