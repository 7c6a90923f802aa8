#include "devices/label/VozuETQ.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devices/label/VozuETQEpl2.h"
#include "devices/label/VozuETQEscLabel.h"
#include "devices/label/VozuETQPpla.h"
#include "devices/label/VozuETQTspl.h"
#include "devices/label/VozuETQZplII.h"
#include "devices/transport/VozuUSBDevices.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::devices {

namespace {

template <class T>
std::unique_ptr<TVozuETQClass> Criar(TVozuETQ* owner) {
  return std::make_unique<T>(owner);
}

struct TDriverETQ {
  TVozuETQModelo Modelo;
  std::unique_ptr<TVozuETQClass> (*CriarDriver)(TVozuETQ*);
};

// The PPLB model speaks EPL2.
constexpr TDriverETQ kDrivers[] = {
    {TVozuETQModelo::etqNenhum, Criar<TVozuETQClass>},   {TVozuETQModelo::etqPpla, Criar<TVozuETQPpla>},
    {TVozuETQModelo::etqPplb, Criar<TVozuETQEpl2>},      {TVozuETQModelo::etqZPLII, Criar<TVozuETQZplII>},
    {TVozuETQModelo::etqEpl2, Criar<TVozuETQEpl2>},      {TVozuETQModelo::etqEscLabel, Criar<TVozuETQEscLabel>},
    {TVozuETQModelo::etqTSPL, Criar<TVozuETQTspl>},
};

std::unique_ptr<TVozuETQClass> CriarDriver(TVozuETQModelo AModelo, TVozuETQ* owner) {
  for (const TDriverETQ& d : kDrivers)
    if (d.Modelo == AModelo) return d.CriarDriver(owner);
  throw vero::rtl::Exception("Modelo de impressora de etiquetas inválido: " + vero::rtl::IntToStr(int(AModelo)));
}

std::string Bool(bool b) { return b ? "True" : "False"; }
std::string Int(int64_t v) { return vero::rtl::IntToStr(v); }
std::string Nome(TVozuETQOrientacao o) { return std::string(kVozuETQOrientacaoNomes[std::size_t(o)]); }

uint16_t CodigoPagina(TVozuETQPaginaCodigo pc) {
  switch (pc) {
    case TVozuETQPaginaCodigo::pce437: return 437;
    case TVozuETQPaginaCodigo::pce850: return 850;
    case TVozuETQPaginaCodigo::pce852: return 852;
    case TVozuETQPaginaCodigo::pce860: return 860;
    case TVozuETQPaginaCodigo::pce1250: return 1250;
    case TVozuETQPaginaCodigo::pce1252: return 1252;
    default: return 0;
  }
}

// The lines of a text broken at CR LF, CR or LF; a last empty line is none.
std::vector<std::string> Linhas(const std::string& t) {
  std::vector<std::string> r;
  std::string atual;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r' || c == '\n') {
      r.push_back(atual);
      atual.clear();
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

}  // namespace

int TVozuETQCmdList::Add(const std::string& S) {
  if (S.empty()) return -1;
  fItens.push_back(S);
  return int(fItens.size() - 1);
}

void TVozuETQCmdList::Insert(std::size_t Index, const std::string& S) {
  if (S.empty()) return;
  fItens.insert(fItens.begin() + std::ptrdiff_t(std::min(Index, fItens.size())), S);
}

TVozuETQ::TVozuETQ(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>(this);
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("LPT1");
  fDevice->Serial().DeadlockTimeout = 1000;
  fDevice->DeviceWinUSB().TipoFiltro = 2;
  fEtqClass = CriarDriver(TVozuETQModelo::etqNenhum, this);
}

TVozuETQ::~TVozuETQ() {
  try {
    Desativar();
  } catch (...) {
  }
}

void TVozuETQ::GravarLog(const std::string& AString, bool Traduz) {
  // Nobody listens: the whole job is not translated for nothing.
  if (!OnGravarLog && ArqLOG.empty()) return;
  std::string linha = Traduz ? vero::foundation::TranslateUnprintable(AString) : AString;
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(linha, tratado);
  if (!tratado && !ArqLOG.empty())
    vero::foundation::AnexarLinhaLog(ArqLOG, "-- " + vero::rtl::FormatDateTime("dd/mm hh:nn:ss:zzz", vero::rtl::Now()) +
                                                 " " + linha);
}

void TVozuETQ::SetAtivo(bool AValue) {
  if (AValue)
    Ativar();
  else
    Desativar();
}

void TVozuETQ::Ativar() {
  if (fAtivo) return;
  const std::string linha80(80, '-');
  GravarLog("\r\n" + linha80 + "\r\n" + "ATIVAR - " +
            vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " - Modelo: " + ModeloStr() +
            " - Porta: " + Porta() + " - Device: " + fDevice->DeviceToString(false) + "\r\n" + linha80 + "\r\n");
  if (!Porta().empty()) {
    uint8_t tipo = 2;
    int32_t modelo = 0;
    fDevice->IdentificarDispositivoUSB(tipo, modelo);
    if (tipo != 0 && tipo != 2)
      throw vero::rtl::Exception("Porta: " + Porta() + " não está conectada a uma Impressora de Etiquetas");
    if (modelo > 0 && modelo < int32_t(kVozuETQModeloNomes.size())) SetModelo(TVozuETQModelo(modelo));
    fDevice->Ativar();
  }
  fAtivo = true;
  ResetarEtiqueta();
}

void TVozuETQ::Desativar() {
  if (!fAtivo) return;
  GravarLog("DESATIVAR");
  if (!Porta().empty()) fDevice->Desativar();
  fAtivo = false;
}

void TVozuETQ::SetModelo(TVozuETQModelo AValue) {
  GravarLog("- SetModelo. " + std::string(kVozuETQModeloNomes.at(std::size_t(AValue))));
  if (AValue == fModelo) return;
  const int32_t temperatura = fEtqClass->Temperatura;
  const bool limpar = fEtqClass->LimparMemoria;
  const int32_t avanco = fEtqClass->Avanco;
  const TVozuETQUnidade unidade = fEtqClass->Unidade;
  const TVozuETQDPI dpi = fEtqClass->DPI;
  const int32_t velocidade = fEtqClass->Velocidade;
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar o Modelo com VozuETQ Ativo");
  // The new driver is made before the old one goes, so a failure keeps a driver.
  auto novo = CriarDriver(AValue, this);
  novo->Temperatura = temperatura;
  novo->LimparMemoria = limpar;
  novo->Avanco = avanco;
  novo->Unidade = unidade;
  novo->DPI = dpi;
  novo->Velocidade = velocidade;
  fEtqClass = std::move(novo);
  fModelo = AValue;
}

void TVozuETQ::ResetarEtiqueta() {
  fEtiquetaIniciada = false;
  fEtiquetaFinalizada = false;
  fCopiasPendentes = 1;
  fAvancoPendente = 0;
}

void TVozuETQ::IniciarEtiqueta() {
  GravarLog("- IniciarEtiqueta");
  if (!fAtivo) Ativar();
  const std::string cabecalho = fEtqClass->ComandosIniciarEtiqueta();
  if (fEtiquetaIniciada || fEtiquetaFinalizada) {
    if (fEtiquetaFinalizada) Adicionar(fEtqClass->ComandosFinalizarEtiqueta(fCopiasPendentes, fAvancoPendente));
    Adicionar(cabecalho);
  } else {
    fListaCmd.Insert(0, cabecalho);
  }
  fEtiquetaIniciada = true;
  fEtiquetaFinalizada = false;
  fCopiasPendentes = 1;
  fAvancoPendente = 0;
}

void TVozuETQ::FinalizarEtiqueta(int32_t Copias, int32_t AvancoEtq) {
  GravarLog("- FinalizarEtiqueta: Copias:" + Int(Copias) + ", AvancoEtq:" + Int(AvancoEtq));
  if (!fEtiquetaIniciada) IniciarEtiqueta();
  fEtiquetaIniciada = false;
  fEtiquetaFinalizada = true;
  fCopiasPendentes = Copias;
  fAvancoPendente = AvancoEtq;
}

std::string TVozuETQ::MontarJob(int32_t Copias, int32_t AvancoEtq) {
  if (!fAtivo) Ativar();
  if (!fEtiquetaIniciada && !fEtiquetaFinalizada) IniciarEtiqueta();
  if (fEtiquetaFinalizada) {
    if (Copias > 1) fCopiasPendentes = Copias;
    if (AvancoEtq > 0) fAvancoPendente = AvancoEtq;
  } else {
    FinalizarEtiqueta(Copias, AvancoEtq);
  }
  Adicionar(fEtqClass->ComandosFinalizarEtiqueta(fCopiasPendentes, fAvancoPendente));
  if (fEtqClass->LimparMemoria) Adicionar(fEtqClass->ComandoLimparMemoria());
  std::string job;
  for (const std::string& item : fListaCmd.Itens()) job += item + "\r\n";
  return fEtqClass->TratarComandoAntesDeEnviar(job);
}

void TVozuETQ::Imprimir(int32_t Copias, int32_t AvancoEtq) {
  GravarLog("- Imprimir. Copias:" + Int(Copias) + ", AvancoEtq:" + Int(AvancoEtq));
  try {
    const std::string job = MontarJob(Copias, AvancoEtq);
    GravarLog(job, true);
    fDevice->EnviaString(job);
  } catch (...) {
    fListaCmd.Clear();
    ResetarEtiqueta();
    throw;
  }
  fListaCmd.Clear();
  ResetarEtiqueta();
}

std::string TVozuETQ::GerarStreamBase64(int32_t Copias, int32_t AvancoEtq) {
  GravarLog("- Gerar Stream. Copias:" + Int(Copias) + ", AvancoEtq:" + Int(AvancoEtq));
  std::string buffer;
  try {
    for (const std::string& linha : Linhas(MontarJob(Copias, AvancoEtq))) buffer += linha + "\r\n";
  } catch (...) {
    fListaCmd.Clear();
    ResetarEtiqueta();
    throw;
  }
  fListaCmd.Clear();
  ResetarEtiqueta();
  return vero::foundation::EncodeBase64(buffer);
}

std::string TVozuETQ::CodificarPaginaDeCodigo(const std::string& ATexto) const {
  const uint16_t cp = CodigoPagina(PaginaDeCodigo());
  if (cp != 0) return vero::foundation::TranslateString(vero::foundation::VozuStrToAnsi(ATexto), cp);
  return vero::foundation::TiraAcentos(ATexto);
}

void TVozuETQ::ImprimirTexto(TVozuETQOrientacao Orientacao, const std::string& Fonte, int32_t MultiplicadorH,
                             int32_t MultiplicadorV, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                             int32_t SubFonte, bool ImprimirReverso) {
  GravarLog("- ImprimirTexto:  Orientacao:" + Nome(Orientacao) + ", Fonte:" + Fonte +
            ", MultiplicadorH:" + Int(MultiplicadorH) + ", MultiplicadorV:" + Int(MultiplicadorV) +
            ", Vertical:" + Int(Vertical) + ", Horizontal:" + Int(Horizontal) + ", Texto:" + Texto +
            ", SubFonte:" + Int(SubFonte) + ", ImprimirReverso:" + Bool(ImprimirReverso));
  Adicionar(fEtqClass->ComandoImprimirTexto(Orientacao, Fonte, MultiplicadorH, MultiplicadorV, Vertical,
                                            Horizontal + MargemEsquerda, CodificarPaginaDeCodigo(Texto), SubFonte,
                                            ImprimirReverso));
}

void TVozuETQ::ImprimirTexto(TVozuETQOrientacao Orientacao, int32_t Fonte, int32_t MultiplicadorH,
                             int32_t MultiplicadorV, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                             int32_t SubFonte, bool ImprimirReverso) {
  // 0-9 are digits, 10 and above letters from "A" on.
  std::string fonte;
  if (Fonte >= 0 && Fonte <= 9)
    fonte = std::string(1, char('0' + Fonte));
  else if (Fonte >= 10 && Fonte <= 10 + 25)
    fonte = std::string(1, char('A' + Fonte - 10));
  else
    fonte = std::string(1, char(Fonte & 0xFF));
  ImprimirTexto(Orientacao, fonte, MultiplicadorH, MultiplicadorV, Vertical, Horizontal, Texto, SubFonte,
                ImprimirReverso);
}

void TVozuETQ::ImprimirBarras(TVozuETQOrientacao Orientacao, const std::string& TipoBarras, int32_t LarguraBarraLarga,
                              int32_t LarguraBarraFina, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                              int32_t AlturaCodBarras, TVozuETQBarraExibeCodigo ExibeCodigo) {
  GravarLog("- ImprimirBarras:  Orientacao:" + Nome(Orientacao) + ", TipoBarras:" + TipoBarras +
            ", LarguraBarraLarga:" + Int(LarguraBarraLarga) + ", LarguraBarraFina:" + Int(LarguraBarraFina) +
            ", Vertical:" + Int(Vertical) + ", Horizontal:" + Int(Horizontal) + ", Texto:" + Texto +
            ", AlturaCodBarras:" + Int(AlturaCodBarras) +
            ", ExibeCodigo:" + std::string(kVozuETQBarraExibeCodigoNomes.at(std::size_t(ExibeCodigo))));
  Adicionar(fEtqClass->ComandoImprimirBarras(Orientacao, TipoBarras, LarguraBarraLarga, LarguraBarraFina, Vertical,
                                             Horizontal + MargemEsquerda, Texto, AlturaCodBarras, ExibeCodigo));
}

void TVozuETQ::ImprimirBarras(TVozuETQOrientacao Orientacao, TVozuTipoCodBarra TipoBarras, int32_t LarguraBarraLarga,
                              int32_t LarguraBarraFina, int32_t Vertical, int32_t Horizontal, const std::string& Texto,
                              int32_t AlturaCodBarras, TVozuETQBarraExibeCodigo ExibeCodigo) {
  const std::string tipo = fEtqClass->ConverterTipoBarras(TipoBarras);
  if (tipo.empty())
    throw vero::rtl::Exception("Código " + std::string(kVozuTipoCodBarraNomes.at(std::size_t(TipoBarras))) +
                               "não suportado por: " + ModeloStr());
  ImprimirBarras(Orientacao, tipo, LarguraBarraLarga, LarguraBarraFina, Vertical, Horizontal, Texto, AlturaCodBarras,
                 ExibeCodigo);
}

void TVozuETQ::ImprimirQRCode(int32_t Vertical, int32_t Horizontal, const std::string& Texto, int32_t LarguraModulo,
                              int32_t ErrorLevel, int32_t Tipo) {
  LarguraModulo = std::max(LarguraModulo, 1);
  Tipo = std::clamp(Tipo, 1, 2);
  GravarLog("- ImprimirQRCode:  Vertical:" + Int(Vertical) + ", Horizontal:" + Int(Horizontal) + ", Texto:" + Texto +
            ", LarguraModulo:" + Int(LarguraModulo) + ", ErrorLevel:" + Int(ErrorLevel) + ", Tipo:" + Int(Tipo));
  Adicionar(fEtqClass->ComandoImprimirQRCode(Vertical, Horizontal + MargemEsquerda, Texto, LarguraModulo, ErrorLevel,
                                             Tipo));
}

void TVozuETQ::ImprimirLinha(int32_t Vertical, int32_t Horizontal, int32_t Largura, int32_t Altura) {
  GravarLog("- ImprimirLinha:  Vertical:" + Int(Vertical) + ", Horizontal:" + Int(Horizontal) +
            ", Largura:" + Int(Largura) + ", Altura:" + Int(Altura));
  Adicionar(fEtqClass->ComandoImprimirLinha(Vertical, Horizontal + MargemEsquerda, Largura, Altura));
}

void TVozuETQ::ImprimirCaixa(int32_t Vertical, int32_t Horizontal, int32_t Largura, int32_t Altura,
                             int32_t EspessuraVertical, int32_t EspessuraHorizontal, int32_t Canto) {
  GravarLog("- ImprimirCaixa:  Vertical:" + Int(Vertical) + ", Horizontal:" + Int(Horizontal) +
            ", Largura:" + Int(Largura) + ", Altura:" + Int(Altura) + ", EspessuraVertical:" +
            Int(EspessuraVertical) + ", EspessuraHorizontal:" + Int(EspessuraHorizontal) + ", Canto:" + Int(Canto));
  Adicionar(fEtqClass->ComandoImprimirCaixa(Vertical, Horizontal + MargemEsquerda, Largura, Altura, EspessuraVertical,
                                            EspessuraHorizontal, Canto));
}

void TVozuETQ::ImprimirImagem(int32_t MultiplicadorImagem, int32_t Vertical, int32_t Horizontal,
                              const std::string& NomeImagem) {
  GravarLog("- ImprimirImagem:  MultiplicadorImagem:" + Int(MultiplicadorImagem) + ", Vertical:" + Int(Vertical) +
            ", Horizontal:" + Int(Horizontal) + ", NomeImagem:" + NomeImagem);
  Adicionar(fEtqClass->ComandoImprimirImagem(MultiplicadorImagem, Vertical, Horizontal + MargemEsquerda, NomeImagem));
}

void TVozuETQ::CarregarImagem(const std::string& AStream, std::string& NomeImagem, bool Flipped,
                              const std::string& Tipo) {
  GravarLog("- CarregarImagem:  AStream.Size: " + Int(int64_t(AStream.size())) + ", NomeImagem: " + NomeImagem +
            ", Flipped: " + Bool(Flipped) + ", Tipo: " + Tipo);
  if (!fAtivo) Ativar();
  const std::string cmd = fEtqClass->ComandoCarregarImagem(AStream, NomeImagem, Flipped, Tipo);
  GravarLog(cmd, true);
  fDevice->EnviaString(cmd);
}

void TVozuETQ::CarregarImagem(const std::string& NomeArquivoImagem, std::string& NomeImagem, bool Flipped) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(NomeArquivoImagem, ec))
    throw vero::rtl::Exception("Arquivo " + NomeArquivoImagem + " não encontrado");
  CarregarImagem(vero::rtl::LerArquivoComum(NomeArquivoImagem), NomeImagem, Flipped, std::filesystem::path(NomeArquivoImagem).extension().string());
}

}  // namespace vero::devices
