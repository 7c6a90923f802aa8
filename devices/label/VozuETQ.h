#pragma once
// The label-printer component: collects the language driver's commands for
// the fields of one or more labels, frames them into a job and sends the
// job to the device in one write (or returns it as Base64).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/label/VozuETQClass.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/base/VozuComponent.h"

namespace vero::devices {

// A string list that ignores empty texts.
class TVozuETQCmdList {
 public:
  int Add(const std::string& S);
  void Insert(std::size_t Index, const std::string& S);
  void Clear() { fItens.clear(); }
  std::size_t Count() const { return fItens.size(); }
  const std::vector<std::string>& Itens() const { return fItens; }

 private:
  std::vector<std::string> fItens;
};

using TVozuGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

class TVozuETQ : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuETQ(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuETQ() override;

  void Ativar();
  void Desativar();
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool AValue);

  void IniciarEtiqueta();
  void FinalizarEtiqueta(int32_t Copias = 1, int32_t AvancoEtq = 0);
  void Imprimir(int32_t Copias = 1, int32_t AvancoEtq = 0);
  std::string GerarStreamBase64(int32_t Copias = 1, int32_t AvancoEtq = 0);

  void ImprimirTexto(TVozuETQOrientacao Orientacao, const std::string& Fonte, int32_t MultiplicadorH,
                     int32_t MultiplicadorV, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                     int32_t SubFonte = 0, bool ImprimirReverso = false);
  void ImprimirTexto(TVozuETQOrientacao Orientacao, int32_t Fonte, int32_t MultiplicadorH, int32_t MultiplicadorV,
                     int32_t Vertical, int32_t Horizontal, const std::string& Texto, int32_t SubFonte = 0,
                     bool ImprimirReverso = false);
  void ImprimirBarras(TVozuETQOrientacao Orientacao, const std::string& TipoBarras, int32_t LarguraBarraLarga,
                      int32_t LarguraBarraFina, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                      int32_t AlturaCodBarras = 0,
                      TVozuETQBarraExibeCodigo ExibeCodigo = TVozuETQBarraExibeCodigo::becPadrao);
  void ImprimirBarras(TVozuETQOrientacao Orientacao, TVozuTipoCodBarra TipoBarras, int32_t LarguraBarraLarga,
                      int32_t LarguraBarraFina, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                      int32_t AlturaCodBarras = 0,
                      TVozuETQBarraExibeCodigo ExibeCodigo = TVozuETQBarraExibeCodigo::becPadrao);
  void ImprimirQRCode(int32_t Vertical, int32_t Horizontal, const std::string& Texto, int32_t LarguraModulo = 4,
                      int32_t ErrorLevel = 0, int32_t Tipo = 2);
  void ImprimirLinha(int32_t Vertical, int32_t Horizontal, int32_t Largura, int32_t Altura);
  void ImprimirCaixa(int32_t Vertical, int32_t Horizontal, int32_t Largura, int32_t Altura, int32_t EspessuraVertical,
                     int32_t EspessuraHorizontal, int32_t Canto = 0);
  void ImprimirImagem(int32_t MultiplicadorImagem, int32_t Vertical, int32_t Horizontal,
                      const std::string& NomeImagem);
  // AStream holds the image's bytes.
  void CarregarImagem(const std::string& AStream, std::string& NomeImagem, bool Flipped, const std::string& Tipo);
  void CarregarImagem(const std::string& NomeArquivoImagem, std::string& NomeImagem, bool Flipped = true);

  // ---- published ----
  TVozuETQModelo Modelo() const { return fModelo; }
  void SetModelo(TVozuETQModelo AValue);
  std::string ModeloStr() const { return fEtqClass->ModeloStr; }
  TVozuETQPaginaCodigo PaginaDeCodigo() const { return fEtqClass->PaginaDeCodigo; }
  void SetPaginaDeCodigo(TVozuETQPaginaCodigo v) { fEtqClass->PaginaDeCodigo = v; }
  TVozuETQUnidade Unidade() const { return fEtqClass->Unidade; }
  void SetUnidade(TVozuETQUnidade v) { fEtqClass->Unidade = v; }
  TVozuETQBackFeed BackFeed() const { return fEtqClass->BackFeed; }
  void SetBackFeed(TVozuETQBackFeed v) { fEtqClass->BackFeed = v; }
  bool LimparMemoria() const { return fEtqClass->LimparMemoria; }
  void SetLimparMemoria(bool v) { fEtqClass->LimparMemoria = v; }
  int32_t Temperatura() const { return fEtqClass->Temperatura; }
  void SetTemperatura(int32_t v) { fEtqClass->Temperatura = v; }
  int32_t Velocidade() const { return fEtqClass->Velocidade; }
  void SetVelocidade(int32_t v) { fEtqClass->Velocidade = v; }
  TVozuETQOrigem Origem() const { return fEtqClass->Origem; }
  void SetOrigem(TVozuETQOrigem v) { fEtqClass->Origem = v; }
  TVozuETQDPI DPI() const { return fEtqClass->DPI; }
  void SetDPI(TVozuETQDPI v) { fEtqClass->DPI = v; }
  int32_t Avanco() const { return fEtqClass->Avanco; }
  void SetAvanco(int32_t v) { fEtqClass->Avanco = v; }
  bool Guilhotina() const { return fEtqClass->Guilhotina; }
  void SetGuilhotina(bool v) { fEtqClass->Guilhotina = v; }
  TVozuETQDeteccaoEtiqueta DeteccaoEtiqueta() const { return fEtqClass->DeteccaoEtiqueta; }
  void SetDeteccaoEtiqueta(TVozuETQDeteccaoEtiqueta v) { fEtqClass->DeteccaoEtiqueta = v; }
  int32_t MargemEsquerda = 0;
  TVozuGravarLog OnGravarLog;
  std::string ArqLOG;
  const std::string& Porta() const { return fDevice->Porta(); }
  void SetPorta(const std::string& AValue) { fDevice->SetPorta(AValue); }
  TVozuDevice& Device() const { return *fDevice; }
  TVozuETQClass& EtqClass() const { return *fEtqClass; }
  bool EtiquetaIniciada() const { return fEtiquetaIniciada; }

  void GravarLog(const std::string& AString, bool Traduz = false);

 private:
  std::string CodificarPaginaDeCodigo(const std::string& ATexto) const;
  std::string MontarJob(int32_t Copias, int32_t AvancoEtq);
  void ResetarEtiqueta();
  void Adicionar(const std::string& ACmd) { fListaCmd.Add(ACmd); }

  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<TVozuETQClass> fEtqClass;
  TVozuETQCmdList fListaCmd;
  TVozuETQModelo fModelo = TVozuETQModelo::etqNenhum;
  bool fAtivo = false;
  bool fEtiquetaIniciada = false;
  bool fEtiquetaFinalizada = false;
  int32_t fCopiasPendentes = 1;
  int32_t fAvancoPendente = 0;
};

}  // namespace vero::devices
