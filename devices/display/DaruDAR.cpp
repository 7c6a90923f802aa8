#include "devices/display/DaruDAR.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "devices/display/DaruDARLib.h"
#include "devices/display/DaruDARSerial.h"
#include "devices/display/DaruDARTeclado.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

const std::array<std::string_view, 9> kDaruDARModeloNomes = {
    "disNenhum",      "disGertecSerial",   "disGertecTeclado", "disKeytecTeclado", "disSmakTeclado",
    "disGertec65Lib", "disSmakTecladoLib", "disSmakSerial",    "disGertec55Lib"};
const std::array<std::string_view, 4> kDaruDARAlinhamentoNomes = {"alEsquerda", "alDireita", "alCentro",
                                                                  "alJustificado"};
const std::array<std::string_view, 2> kDaruDAREfeitoExibirNomes = {"efeEsquerda_Direita", "efeDireita_Esquerda"};
const std::array<std::string_view, 5> kDaruDAREfeitoRolarNomes = {"rolParaEsquerda_Inicio", "rolParaEsquerda_Sempre",
                                                                  "rolParaDireita_Inicio", "rolParaDireita_Sempre",
                                                                  "rolVai_e_Volta"};

namespace {

using TCriarDriver = std::unique_ptr<TDaruDARClass> (*)(vero::rtl::TComponent*);

template <class D>
std::unique_ptr<TDaruDARClass> Criar(vero::rtl::TComponent* AOwner) {
  return std::make_unique<D>(AOwner);
}

// One row per model, in the order of TDaruDARModelo.
constexpr TCriarDriver kDrivers[] = {
    Criar<TDaruDARClass>,          Criar<TDaruDARGertecSerial>,   Criar<TDaruDARGertecTeclado>,
    Criar<TDaruDARKeytecTeclado>,  Criar<TDaruDARSmakTeclado>,    Criar<TDaruDARGertecTEC65lib>,
    Criar<TDaruDARSmakTecladoLib>, Criar<TDaruDARSmakSerial>,     Criar<TDaruDARGertecTEC55lib>,
};
static_assert(std::size(kDrivers) == kDaruDARModeloNomes.size());

int32_t Tam(const std::string& s) { return int32_t(s.size()); }

// Pascal's Copy: 1-based start, never past either end.
std::string Copiar(const std::string& s, int32_t inicio, int32_t quantos) {
  if (inicio < 1) {
    quantos += inicio - 1;
    inicio = 1;
  }
  if (quantos <= 0 || inicio > Tam(s)) return {};
  return s.substr(std::size_t(inicio - 1), std::size_t(quantos));
}

std::string Brancos(int32_t n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

std::string CompletarDireita(std::string s, int32_t n) {
  if (Tam(s) < n) s.append(std::size_t(n - Tam(s)), ' ');
  return s;
}

}  // namespace

void TDaruDARLinha::SetTexto(const std::string& AValue) {
  fTexto = AValue;
  CalcularVisivel();
}

void TDaruDARLinha::SetPosicao(int32_t AValue) {
  fPosicao = AValue;
  CalcularVisivel();
}

void TDaruDARLinha::SetColunas(int32_t AValue) {
  fColunas = AValue;
  CalcularVisivel();
}

void TDaruDARLinha::CalcularVisivel() {
  std::string v;
  if (fPosicao > 0) {
    v = Copiar(fTexto, fPosicao, fColunas);
    if (Rolando && EfeitoRolar == TDaruDAREfeitoRolar::rolParaEsquerda_Sempre && Tam(v) < fColunas)
      v = Copiar(fTexto + "  " + fTexto, fPosicao, fColunas);
  } else {
    const int32_t antes = 1 - fPosicao;
    const std::string trecho = Copiar(fTexto, 1, fPosicao - 1 + fColunas);
    if (Rolando && EfeitoRolar == TDaruDAREfeitoRolar::rolParaDireita_Sempre && Tam(trecho) < fColunas) {
      const std::string fim = Tam(fTexto) > antes ? fTexto.substr(fTexto.size() - std::size_t(antes)) : fTexto;
      v = fim + "  " + trecho;
    } else {
      v = Brancos(antes) + trecho;
    }
  }
  fTextoVisivel = CompletarDireita(std::move(v), fColunas);
}

TDaruDAR::TDaruDAR(vero::rtl::TComponent* AOwner) : vero::rtl::TComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>();
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  fDevice->SetTimeOut(1);
  fTimer = std::make_unique<vero::rtl::TTimer>();
  fTimer->SetEnabled(false);
  fTimer->SetInterval(300);
  fTimer->SetOnTimer([this](vero::rtl::TComponent*) { PassoAnimacao(); });
  fDAR = std::make_unique<TDaruDARClass>(this);
  SetLinhasCount(fDAR->LinhasCount);
  SetColunas(fDAR->Colunas);
}

TDaruDAR::~TDaruDAR() {
  try {
    Desativar();
  } catch (...) {
  }
  fTimer.reset();
  fDAR.reset();
  fLinhas.clear();
  fDevice.reset();
}

void TDaruDAR::Ativar() {
  if (fAtivo) return;
  fDAR->Ativar();
  fAtivo = true;
  fPodeAtalho = true;
}

void TDaruDAR::Desativar() {
  fTimer->SetEnabled(false);
  if (!fAtivo) return;
  fDAR->Desativar();
  fAtivo = false;
}

void TDaruDAR::SetModelo(TDaruDARModelo AValue) {
  if (AValue == fModelo) return;
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar o Modelo com DaruDAR Ativo");
  const std::size_t i = std::size_t(AValue);
  if (i >= std::size(kDrivers)) return;
  const int32_t intervalo = fDAR->IntervaloEnvioBytes;
  fDAR.reset();
  fDAR = kDrivers[i](this);
  fDAR->IntervaloEnvioBytes = intervalo;
  SetLinhasCount(fDAR->LinhasCount);
  SetColunas(fDAR->Colunas);
  fModelo = AValue;
}

void TDaruDAR::SetLinhasCount(int32_t AValue) {
  if (AValue > kMaxLinhasColunas)
    throw vero::rtl::Exception("LinhasCount " + std::to_string(AValue) + " fora da faixa: o display tem no máximo " +
                               std::to_string(kMaxLinhasColunas) + " linhas");
  // A negative count would leave no sane list.
  AValue = std::max(AValue, 0);
  // New lines made aside first: a failure leaves the list as it was.
  std::vector<std::unique_ptr<TDaruDARLinha>> novas;
  for (int32_t i = int32_t(fLinhas.size()); i < AValue; ++i) {
    auto l = std::make_unique<TDaruDARLinha>();
    l->SetColunas(fDAR->Colunas);
    novas.push_back(std::move(l));
  }
  fLinhas.reserve(std::size_t(AValue));
  for (auto& l : novas) fLinhas.push_back(std::move(l));
  fLinhas.resize(std::size_t(AValue));
  fLinhasCount = AValue;
  fDAR->LinhasCount = AValue;
}

void TDaruDAR::SetColunas(int32_t AValue) {
  if (AValue > kMaxLinhasColunas)
    throw vero::rtl::Exception("Colunas " + std::to_string(AValue) + " fora da faixa: o display tem no máximo " +
                               std::to_string(kMaxLinhasColunas) + " colunas");
  AValue = std::max(AValue, 0);
  fDAR->Colunas = AValue;
  for (auto& l : fLinhas) l->SetColunas(AValue);
}

void TDaruDAR::SetIntervalo(int32_t AValue) { fTimer->SetInterval(unsigned(std::max(AValue, 0))); }

TDaruDARLinha& TDaruDAR::Linha(int32_t ALinha) {
  if (ALinha < 1 || ALinha > int32_t(fLinhas.size()))
    throw vero::rtl::Exception("List index out of bounds (" + std::to_string(ALinha - 1) + ")");
  return *fLinhas[std::size_t(ALinha - 1)];
}

void TDaruDAR::VerificarLinha(int32_t ALinha) const {
  if (ALinha < 1 || ALinha > fLinhasCount)
    throw vero::rtl::Exception("Linha " + std::to_string(ALinha) + " fora da Faixa, 1 - " +
                               std::to_string(fLinhasCount));
}

template <typename F>
void TDaruDAR::Temporariamente(F AOperacao) {
  const bool eraAtivo = fAtivo;
  Ativar();
  try {
    AOperacao();
  } catch (...) {
    if (!eraAtivo) Desativar();
    throw;
  }
  if (!eraAtivo) Desativar();
}

std::string TDaruDAR::Preparar(const std::string& ATexto) const {
  return RemoveAcentos ? vero::foundation::TiraAcentos(ATexto) : ATexto;
}

std::string TDaruDAR::AjustaTexto(const std::string& ATexto, TDaruDARAlinhamento AAlinhamento) const {
  const int32_t colunas = Colunas();
  if (Tam(ATexto) > colunas) return ATexto;
  switch (AAlinhamento) {
    case TDaruDARAlinhamento::alDireita:
      return Brancos(colunas - Tam(ATexto)) + ATexto;
    case TDaruDARAlinhamento::alCentro:
      return CompletarDireita(Brancos(colunas / 2 - Tam(ATexto) / 2) + ATexto, colunas);
    case TDaruDARAlinhamento::alJustificado:
      return CompletarDireita(vero::foundation::PadSpace(ATexto, colunas, " ", ' '), colunas);
    default:
      return CompletarDireita(ATexto, colunas);
  }
}

void TDaruDAR::LimparDisplay() {
  Temporariamente([this] {
    fDAR->LimparDisplay();
    fDAR->Cursor = {1, 1};
    for (int32_t i = 1; i <= int32_t(fLinhas.size()); ++i) {
      TDaruDARLinha& l = *fLinhas[std::size_t(i - 1)];
      l.Rolando = false;
      l.Exibindo = false;
      l.SetPosicao(1);
      l.SetTexto("");
      if (OnAtualiza) OnAtualiza(i, l.TextoVisivel());
    }
  });
}

void TDaruDAR::LimparLinha(int32_t ALinha) {
  if (ALinha < 1 || ALinha > fLinhasCount) return;
  Temporariamente([&] {
    fDAR->LimparLinha(ALinha);
    TDaruDARLinha& l = Linha(ALinha);
    if (!Trabalhando()) {
      l.Rolando = false;
      l.Exibindo = false;
      l.SetTexto("");
    }
    if (OnAtualiza) OnAtualiza(ALinha, l.TextoVisivel());
  });
}

void TDaruDAR::PosicionarCursor(int32_t ALinha, int32_t AColuna) {
  VerificarLinha(ALinha);
  Ativar();
  fDAR->PosicionarCursor(ALinha, AColuna);
  fDAR->Cursor = {ALinha, AColuna};
}

void TDaruDAR::Escrever(const std::string& ATexto) {
  Ativar();
  std::string texto = Preparar(ATexto);
  const int32_t colunas = Colunas();
  if (fPodeAtalho && fDAR->Cursor.Coluna == 1 && Tam(texto) == colunas &&
      Tam(vero::rtl::Trim(texto)) < colunas - 4) {
    try {
      const int32_t linha = fDAR->Cursor.Linha;
      if (!vero::rtl::Trim(Linha(linha).Texto()).empty()) LimparLinha(linha);
      PosicionarCursor(linha, colunas - Tam(vero::rtl::TrimLeft(texto)) + 1);
      texto = vero::rtl::Trim(texto);
    } catch (...) {
      fPodeAtalho = false;
    }
  }
  fDAR->Escrever(texto);
  TDaruDARLinha& l = Linha(fDAR->Cursor.Linha);
  // The column is not range-checked: sums in 64 bits, the cursor stopping
  // at the largest column.
  const int64_t p = int64_t(fDAR->Cursor.Coluna) + l.Posicao() - 1;
  const std::string& atual = l.Texto();
  if (p > Tam(atual)) {
    l.SetTexto(atual + texto);
  } else {
    const int32_t q = int32_t(p);
    l.SetTexto(Copiar(atual, 1, q - 1) + texto + Copiar(atual, q + Tam(texto), Tam(atual)));
  }
  fDAR->Cursor.Coluna =
      int32_t(std::min<int64_t>(int64_t(fDAR->Cursor.Coluna) + Tam(texto), std::numeric_limits<int32_t>::max()));
  if (OnAtualiza) OnAtualiza(fDAR->Cursor.Linha, l.TextoVisivel());
}

void TDaruDAR::AtualizarLinha(int32_t ALinha) {
  TDaruDARLinha& l = Linha(ALinha);
  // The visible text goes to the display; the line keeps its own text and
  // position, or each step would write the shifted view into it.
  const std::string texto = l.Texto();
  const int32_t posicao = l.Posicao();
  const std::string visivel = l.TextoVisivel();
  PosicionarCursor(ALinha, 1);
  Escrever(visivel);
  l.SetTexto(texto);
  l.SetPosicao(posicao);
  if (OnAtualiza) OnAtualiza(ALinha, l.TextoVisivel());
}

void TDaruDAR::ExibirLinha(int32_t ALinha, const std::string& ATexto) {
  TDaruDARLinha& l = Linha(ALinha);
  std::string t = Preparar(AjustaTexto(ATexto, Alinhamento));
  const std::string& atual = l.Texto();
  int32_t i = 1;
  while (i <= Tam(t) && i <= Tam(atual) && t[std::size_t(i - 1)] == atual[std::size_t(i - 1)]) ++i;
  t = Copiar(t, i, Tam(t));
  int32_t j = Tam(t);
  while (j > 0 && i + j - 1 <= Tam(atual) && atual[std::size_t(i + j - 2)] == t[std::size_t(j - 1)]) --j;
  t = t.substr(0, std::size_t(j));
  l.Rolando = false;
  l.Exibindo = false;
  l.SetPosicao(1);
  if (i == 1 && Tam(t) >= Colunas()) {
    l.SetTexto(t);
    AtualizarLinha(ALinha);
  } else {
    PosicionarCursor(ALinha, i);
    Escrever(t);
  }
}

void TDaruDAR::ExibirLinha(int32_t ALinha, const std::string& ATexto, TDaruDARAlinhamento AAlinhamento) {
  const TDaruDARAlinhamento antes = Alinhamento;
  Alinhamento = AAlinhamento;
  try {
    ExibirLinha(ALinha, ATexto);
  } catch (...) {
    Alinhamento = antes;
    throw;
  }
  Alinhamento = antes;
}

void TDaruDAR::ExibirLinha(int32_t ALinha, const std::string& ATexto, TDaruDAREfeitoExibir AEfeito) {
  VerificarLinha(ALinha);
  Ativar();
  const std::string t = Preparar(AjustaTexto(ATexto, Alinhamento));
  TDaruDARLinha& l = Linha(ALinha);
  l.Exibindo = true;
  l.Rolando = false;
  l.EfeitoExibir = AEfeito;
  if (AEfeito == TDaruDAREfeitoExibir::efeEsquerda_Direita)
    l.SetPosicao(Tam(t));
  else if (AEfeito == TDaruDAREfeitoExibir::efeDireita_Esquerda)
    l.SetPosicao(-Tam(t));
  l.SetTexto(t);
  Continuar();
}

void TDaruDAR::RolarLinha(int32_t ALinha, TDaruDAREfeitoRolar AEfeito) {
  VerificarLinha(ALinha);
  Ativar();
  TDaruDARLinha& l = Linha(ALinha);
  l.Rolando = true;
  l.EfeitoRolar = AEfeito;
  if (AEfeito == TDaruDAREfeitoRolar::rolVai_e_Volta) {
    l.Avancando = false;
    l.SetTexto(vero::rtl::TrimLeft(l.Texto()));
    if (Tam(l.Texto()) < Colunas()) l.SetPosicao(Tam(l.Texto()) - Colunas());
  } else {
    l.SetTexto(l.Texto());
  }
  Continuar();
}

void TDaruDAR::PararLinha(int32_t ALinha) {
  VerificarLinha(ALinha);
  Linha(ALinha).Animada = false;
}

void TDaruDAR::ContinuarLinha(int32_t ALinha) {
  VerificarLinha(ALinha);
  Linha(ALinha).Animada = true;
}

void TDaruDAR::PassoAnimacao() {
  bool fim = true;
  const int32_t colunas = Colunas();
  for (int32_t i = 1; i <= int32_t(fLinhas.size()); ++i) {
    TDaruDARLinha& l = *fLinhas[std::size_t(i - 1)];
    if (!l.Animada) continue;
    if (l.Exibindo) {
      int32_t p = l.Posicao();
      if (l.EfeitoExibir == TDaruDAREfeitoExibir::efeEsquerda_Direita) {
        p -= fPassos;
        if (p <= 1) p = 1;
      } else {
        p += fPassos;
        if (p >= 1) p = 1;
      }
      l.Exibindo = p != 1;
      l.SetPosicao(p);
      fim = fim && p == 1 && !l.Rolando;
      AtualizarLinha(i);
    } else if (l.Rolando) {
      int32_t p = l.Posicao();
      const int32_t tam = Tam(l.Texto());
      switch (l.EfeitoRolar) {
        case TDaruDAREfeitoRolar::rolParaEsquerda_Inicio:
        case TDaruDAREfeitoRolar::rolParaEsquerda_Sempre:
          p += fPassos;
          if (p >= tam + 3) p = 1;
          break;
        case TDaruDAREfeitoRolar::rolParaDireita_Inicio:
          p -= fPassos;
          if (p <= -colunas) p = tam - colunas + 1;
          break;
        case TDaruDAREfeitoRolar::rolParaDireita_Sempre:
          p -= fPassos;
          if (p <= -colunas - 2) p = tam - colunas;
          break;
        case TDaruDAREfeitoRolar::rolVai_e_Volta: {
          if (l.Pausa > 0) {
            --l.Pausa;
            break;
          }
          const int32_t limite = Tam(vero::rtl::Trim(l.Texto())) - colunas + 1;
          if (l.Avancando) {
            p += fPassos;
            if (p > std::max(limite, 1)) {
              p = std::max(limite, 1);
              l.Pausa = l.PausaExtremos;
              l.Avancando = false;
            }
          } else {
            p -= fPassos;
            if (p < std::min(limite, 1)) {
              p = std::min(limite, 1);
              l.Pausa = l.PausaExtremos;
              l.Avancando = true;
            }
          }
          break;
        }
      }
      l.SetPosicao(p);
      AtualizarLinha(i);
      fim = false;
    }
  }
  fTimer->SetEnabled(!fim);
}

}  // namespace vero::devices
