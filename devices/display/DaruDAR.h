#pragma once
// The customer-display component: the text of every line, alignment, and
// entry and scrolling effects stepped by a timer of the main loop; the
// driver chosen by Modelo does the writing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devices/display/DaruDARClass.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/EventLoop.h"

namespace vero::devices {

enum class TDaruDARModelo : uint8_t {
  disNenhum, disGertecSerial, disGertecTeclado, disKeytecTeclado, disSmakTeclado, disGertec65Lib,
  disSmakTecladoLib, disSmakSerial, disGertec55Lib
};
enum class TDaruDARAlinhamento : uint8_t { alEsquerda, alDireita, alCentro, alJustificado };
enum class TDaruDAREfeitoExibir : uint8_t { efeEsquerda_Direita, efeDireita_Esquerda };
enum class TDaruDAREfeitoRolar : uint8_t {
  rolParaEsquerda_Inicio, rolParaEsquerda_Sempre, rolParaDireita_Inicio, rolParaDireita_Sempre, rolVai_e_Volta
};

// Value names by ordinal.
extern const std::array<std::string_view, 9> kDaruDARModeloNomes;
extern const std::array<std::string_view, 4> kDaruDARAlinhamentoNomes;
extern const std::array<std::string_view, 2> kDaruDAREfeitoExibirNomes;
extern const std::array<std::string_view, 5> kDaruDAREfeitoRolarNomes;

class TDaruDARLinha {
 public:
  const std::string& Texto() const { return fTexto; }
  void SetTexto(const std::string& AValue);
  const std::string& TextoVisivel() const { return fTextoVisivel; }
  int32_t Posicao() const { return fPosicao; }
  void SetPosicao(int32_t AValue);
  int32_t Colunas() const { return fColunas; }
  void SetColunas(int32_t AValue);

  bool Exibindo = false;
  TDaruDAREfeitoExibir EfeitoExibir = TDaruDAREfeitoExibir::efeEsquerda_Direita;
  bool Rolando = false;
  TDaruDAREfeitoRolar EfeitoRolar = TDaruDAREfeitoRolar::rolParaEsquerda_Inicio;
  bool Animada = true;
  bool Avancando = true;
  int32_t PausaExtremos = 3;
  int32_t Pausa = 0;

 private:
  void CalcularVisivel();
  std::string fTexto;
  std::string fTextoVisivel;
  int32_t fPosicao = 0;
  int32_t fColunas = 20;
};

using TDaruDARAtualiza = std::function<void(int32_t Linha, const std::string& TextoVisivel)>;

class TDaruDAR : public vero::rtl::TComponent {
 public:
  explicit TDaruDAR(vero::rtl::TComponent* AOwner = nullptr);
  ~TDaruDAR() override;

  void Ativar();
  void Desativar();
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool AValue) { AValue ? Ativar() : Desativar(); }

  TDaruDARModelo Modelo() const { return fModelo; }
  void SetModelo(TDaruDARModelo AValue);
  const std::string& ModeloStr() const { return fDAR->ModeloStr; }
  std::string Porta() const { return fDevice->Porta(); }
  void SetPorta(const std::string& AValue) { fDevice->SetPorta(AValue); }
  TVozuDevice& Device() const { return *fDevice; }
  TDaruDARClass& DAR() const { return *fDAR; }

  int32_t LinhasCount() const { return fLinhasCount; }
  // Drivers address lines and columns with one byte each: a display holds
  // at most this many of either.
  static constexpr int32_t kMaxLinhasColunas = 255;
  void SetLinhasCount(int32_t AValue);
  int32_t Colunas() const { return fDAR->Colunas; }
  void SetColunas(int32_t AValue);
  TDaruDARAlinhamento Alinhamento = TDaruDARAlinhamento::alEsquerda;
  int32_t Intervalo() const { return int32_t(fTimer->Interval()); }
  void SetIntervalo(int32_t AValue);
  int32_t Passos() const { return fPassos; }
  void SetPassos(int32_t AValue) { fPassos = AValue < 1 ? 1 : AValue; }
  bool RemoveAcentos = true;
  int32_t IntervaloEnvioBytes() const { return fDAR->IntervaloEnvioBytes; }
  void SetIntervaloEnvioBytes(int32_t AValue) { fDAR->IntervaloEnvioBytes = AValue; }
  TDaruDARAtualiza OnAtualiza;

  bool Trabalhando() const { return fTimer->Enabled(); }
  const TDaruDARCursor& Cursor() const { return fDAR->Cursor; }
  TDaruDARLinha& Linha(int32_t ALinha);

  void LimparDisplay();
  void LimparLinha(int32_t ALinha);
  void PosicionarCursor(int32_t ALinha, int32_t AColuna);
  void Escrever(const std::string& ATexto);
  void ExibirLinha(int32_t ALinha, const std::string& ATexto);
  void ExibirLinha(int32_t ALinha, const std::string& ATexto, TDaruDARAlinhamento AAlinhamento);
  void ExibirLinha(int32_t ALinha, const std::string& ATexto, TDaruDAREfeitoExibir AEfeito);
  void RolarLinha(int32_t ALinha, TDaruDAREfeitoRolar AEfeito);
  void Parar() { fTimer->SetEnabled(false); }
  void Continuar() { fTimer->SetEnabled(true); }
  void PararLinha(int32_t ALinha);
  void ContinuarLinha(int32_t ALinha);
  std::string AjustaTexto(const std::string& ATexto, TDaruDARAlinhamento AAlinhamento) const;

  // One animation step, as the timer runs it.
  void PassoAnimacao();

 private:
  void VerificarLinha(int32_t ALinha) const;
  void AtualizarLinha(int32_t ALinha);
  std::string Preparar(const std::string& ATexto) const;
  template <typename F>
  void Temporariamente(F AOperacao);

  std::unique_ptr<TVozuDevice> fDevice;
  std::unique_ptr<TDaruDARClass> fDAR;
  std::vector<std::unique_ptr<TDaruDARLinha>> fLinhas;
  std::unique_ptr<vero::rtl::TTimer> fTimer;
  TDaruDARModelo fModelo = TDaruDARModelo::disNenhum;
  int32_t fLinhasCount = 0;
  int32_t fPassos = 1;
  bool fAtivo = false;
  bool fPodeAtalho = false;
};

}  // namespace vero::devices
