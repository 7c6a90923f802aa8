// The ICash driver: construction, activation, the packet and its sum, the
// acknowledged exchange in both directions and the two status bytes.

#include "fiscal_printer/drivers/VozuECFICash.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char FF = 0x0C;
constexpr int32_t kACK = 6;
constexpr int32_t kNAK = 21;
constexpr int kPausaSoStatus = 100;

struct TTexto {
  char Byte;
  const char* Texto;
};
constexpr TTexto kEstados[] = {
    {'0', "Em período de vendas"},
    {'1', "Cupom Fiscal Aberto (Cabeçalho Impresso)"},
    {'2', "Cupom Fiscal em Posição de Efetuar Venda"},
    {'3', "Cupom Fiscal Totalizando Venda"},
    {'4', "Cupom Fiscal Finalizando a Totalização (Formas de Pagamento)"},
    {'5', "Cupom Fiscal com Totalização Finalizada"},
    {'6', "Cupom Não Fiscal Aberto"},
    {'7', "Cupom Não Fiscal em Posição de Efetuar Venda"},
    {'8', "Cupom Não Fiscal Totalizando Venda"},
    {'9', "Cupom Não Fiscal Finalizando a Totalização"},
    {'A', "Cupom Não Fiscal com Totalização Finalizada"},
    {'B', "Emitindo Relatório Gerencial"},
    {'C', "Em Intervenção Técnica"},
    {'D', "Dia já Encerrado"},
    {'E', "Obrigatório Fechar Dia"},
    {'F', "Comprovante de Crédito/Débito Aberto"},
    {'G', "Comprovante de Estorno Crédito/Débito Aberto"},
    {'H', "Fora de Período de Vendas"},
};
constexpr TTexto kErros[] = {
    {'#', "Tamanho do Comando Inválido"},
    {'$', "Comando Inválido"},
    {'%', "O Comando deve ser executado após zerar toda a memória"},
    {'&', "Não é após Redução Z"},
    {'\'', "Erro de Cupom Aberto"},
    {'(', "Dados Numéricos Inválidos"},
    {')', "Data e Hora Inválida"},
    {'*', "Comando já executado ou proibido"},
    {'+', "Erro de Texto Inválido"},
    {',', "Erro de Sequencia de Operação"},
    {'-', "Erro de Parametro Inválido"},
    {'/', "Necessário Programação Prévia"},
    {'@', "Jumper de Intervenção na Posição Errada"},
    {'C', "Redução Z do Dia já Realizada"},
    {'D', "Efetuar Redução Z"},
    {'O', "Erro não Definido!"},
};

// Characters APos (1-based) to APos + ATam - 1; an answer too short for
// the field is a broken answer, not an empty value.
std::string Campo(const std::string& s, size_t APos, size_t ATam) {
  if (s.size() < APos - 1 + ATam) throw EVozuECFErro("Resposta inválida: " + s);
  return s.substr(APos - 1, ATam);
}

// Hundredths: blank, or anything else that is no number, reads 0.
double Dinheiro(const std::string& ATexto) {
  const std::string t = vero::rtl::Trim(ATexto);
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return static_cast<double>(v) / 100;
}

// Restores the flag however the command ends.
struct TFimLeituraSerial {
  bool& Flag;
  ~TFimLeituraSerial() { Flag = false; }
};

}  // namespace

TVozuECFICash::TVozuECFICash(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsNenhum);
  // The consumer goes out in the driver's own command, not in the closing text.
  IdentificaConsumidorRodape = true;
  ModeloStr = "ICash";
  RFDID = "IC";
}

TVozuECFICash::~TVozuECFICash() = default;

std::string TVozuECFICash::PreparaCMD(const std::string& cmd) {
  if (cmd.empty()) return "";
  std::string r = std::string(1, STX) + cmd + ETX;
  uint32_t soma = 0;
  for (unsigned char c : r) soma += c;
  soma %= 65536;
  r += static_cast<char>(soma / 256);
  r += static_cast<char>(soma % 256);
  return r;
}

std::string TVozuECFICash::LimpaStr(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c == '\0') c = ' ';
  return r;
}

std::string TVozuECFICash::TextoEstado(int32_t AByte) const {
  if (AByte == 0) return "";
  for (const auto& t : kEstados)
    if (AByte == static_cast<unsigned char>(t.Byte)) return t.Texto;
  return "Status retornado pelo ECF " + ModeloStr + ": " + std::to_string(AByte);
}

std::string TVozuECFICash::TextoErro(int32_t AByte) const {
  if (AByte == ' ') return "";
  for (const auto& t : kErros)
    if (AByte == static_cast<unsigned char>(t.Byte)) return t.Texto;
  return "Erro retornado pelo ECF " + ModeloStr + ": " + std::to_string(AByte);
}

std::string TVozuECFICash::EnviaComando_ECF(const std::string& cmd) {
  TFimLeituraSerial fim{fLeituraSerial};
  fUltimoACK = 0;
  fStatusEstado = 0;
  fStatusErro = 0;
  ComandoEnviado.clear();
  RespostaComando.clear();
  const std::string pacote = PreparaCMD(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  int falhas = 0;
  while (fUltimoACK != kACK) {
    try {
      fUltimoACK = 0;
      // Input only: the acknowledgement of the previous answer may still
      // be on its way to the printer, and a full purge would drop it.
      dev.LimparEntrada();
      if (!TransmiteComando(pacote)) continue;
      try {
        fUltimoACK = dev.LeByte(1500);
      } catch (const std::exception&) {
        fUltimoACK = 0;
      }
      if (fUltimoACK == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (fUltimoACK == kNAK)
        throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando\r\n (ACK = 21)");
      if (fUltimoACK != kACK)
        throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(fUltimoACK) + ")");
    } catch (const EVozuECFSemResposta& e) {
      try {
        dev.LimparEntrada();
      } catch (...) {
      }
      if (++falhas < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        continue;
      }
      const std::string texto = std::string(e.what()) +
                                "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                "experimente desligar a impressora durante 5 seg,\r\n"
                                "liga-la novamente, e repetir a operação...";
      if (!DoOnMsgRetentar(texto, "LerACK")) throw;
    }
  }
  ComandoEnviado = pacote;
  LeResposta();

  const std::string& r = RespostaComando;
  const size_t n = r.size();
  if (fLeituraSerial) {
    if (n >= 2) fStatusEstado = static_cast<unsigned char>(r[n - 2]);
    if (n >= 1) fStatusErro = static_cast<unsigned char>(r[n - 1]);
  } else {
    if (n >= 1) fStatusEstado = static_cast<unsigned char>(r[0]);
    if (n >= 2) fStatusErro = static_cast<unsigned char>(r[1]);
  }
  const std::string resultado = n > 7 ? r.substr(5, n - 8) : "";
  const std::string erro = TextoErro(fStatusErro);
  if (!erro.empty())
    throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\nErro..: " + erro +
                              "\r\nStatus: " + TextoEstado(fStatusEstado));
  std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
  return resultado;
}

bool TVozuECFICash::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  const size_t L = Retorno.size();
  if (L == 2) {
    // Two bytes may also be the head of an answer that arrives in pieces:
    // only a quiet line after them makes them the whole answer.
    const auto fim = TVozuECFRelogio::now() + std::chrono::milliseconds(kPausaSoStatus);
    while (TVozuECFRelogio::now() < fim) {
      if (Device()->BytesParaLer() > 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  if (fLeituraSerial) return L > 3 && Retorno[L - 3] == FF;
  // Eight bytes is an answer without data, which must complete too.
  if (L >= 8 && Retorno[L - 3] == ETX) {
    // Positions 3 to L are STX, the covered text, ETX and the sum.
    if (PreparaCMD(Retorno.substr(3, L - 6)) == Retorno.substr(2)) {
      Device()->EnviaString(std::string(1, static_cast<char>(kACK)));
      return true;
    }
    Retorno.clear();
    Device()->LimparEntrada();
    Device()->EnviaString(std::string(1, static_cast<char>(kNAK)));
  }
  return false;
}

void TVozuECFICash::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  try {
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFICash::GetNumVersao() {
  if (fCacheNumVersao.empty()) fCacheNumVersao = EnviaComando("67089");
  return fCacheNumVersao;
}

std::string TVozuECFICash::GetNumCupom() { return Campo(EnviaComando("67002"), 7, 6); }
TDateTime TVozuECFICash::GetDataHora() {
  const std::string r = EnviaComando("67081");
  return EncodeDate(StrToInt(Campo(r, 5, 4)), StrToInt(Campo(r, 3, 2)), StrToInt(Campo(r, 1, 2))) +
         EncodeTime(StrToInt(Campo(r, 9, 2)), StrToInt(Campo(r, 11, 2)), StrToInt(Campo(r, 13, 2)), 0);
}
TDateTime TVozuECFICash::GetDataMovimento() {
  const std::string r = EnviaComando("67083");
  return EncodeDate(StrToInt(Campo(r, 5, 4)), StrToInt(Campo(r, 3, 2)), StrToInt(Campo(r, 1, 2)));
}
std::string TVozuECFICash::GetNumECF() {
  if (Trim(fCacheNumECF).empty()) fCacheNumECF = EnviaComando("67086");
  return fCacheNumECF;
}
std::string TVozuECFICash::GetNumLoja() {
  if (Trim(fCacheNumLoja).empty()) fCacheNumLoja = EnviaComando("67085");
  return fCacheNumLoja;
}
std::string TVozuECFICash::GetNumSerie() { return EnviaComando("67091"); }
std::string TVozuECFICash::GetCNPJ() { return EnviaComando("67094"); }
std::string TVozuECFICash::GetIE() { return EnviaComando("67095"); }
std::string TVozuECFICash::GetNumCCF() { return EnviaComando("67004"); }
std::string TVozuECFICash::GetNumGNF() { return EnviaComando("67003"); }
std::string TVozuECFICash::GetNumGRG() { return EnviaComando("67005"); }
std::string TVozuECFICash::GetNumCDC() { return EnviaComando("67008"); }
std::string TVozuECFICash::GetNumCRZ() { return EnviaComando("67001"); }
std::string TVozuECFICash::GetNumCOOInicial() { return Campo(EnviaComando("67002"), 1, 6); }
double TVozuECFICash::GetVendaBruta() { return Dinheiro(EnviaComando("67010")); }
double TVozuECFICash::GetTotalCancelamentos() { return Dinheiro(EnviaComando("67011")); }
double TVozuECFICash::GetTotalDescontos() { return Dinheiro(EnviaComando("67012")); }
double TVozuECFICash::GetTotalAcrescimos() { return Dinheiro(EnviaComando("67013")); }
double TVozuECFICash::SomaPar(const char* APrimeiro, const char* ASegundo) {
  return Dinheiro(Campo(EnviaComando(APrimeiro), 8, 13)) + Dinheiro(Campo(EnviaComando(ASegundo), 8, 13));
}
double TVozuECFICash::GetTotalSubstituicaoTributaria() { return SomaPar("67036", "67037"); }
double TVozuECFICash::GetTotalIsencao() { return SomaPar("67038", "67039"); }
double TVozuECFICash::GetTotalNaoTributado() { return SomaPar("67040", "67041"); }

namespace {
std::string Registro(int32_t ANumero) { return "67" + vero::foundation::IntToStrZero(ANumero, 3); }
double Centavos2(double v) { return std::round(v * 100) / 100; }
}  // namespace

void TVozuECFICash::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    for (int n = 1; n <= 17; ++n) {
      const std::string r = EnviaComando(Registro(n + 18));
      if (r.empty() || (r[0] != 'T' && r[0] != 'S')) continue;
      std::string taxa = Trim(Campo(r, 2, 5));
      for (char& c : taxa)
        if (c == ',') c = '.';
      const double total = Centavos2(Dinheiro(Campo(r, 8, 13)));
      auto* a = Aliquotas().New();
      a->Indice = std::string(1, r[0]) + vero::foundation::IntToStrZero(n, 2);
      a->Aliquota = vero::foundation::TextoParaFloatDef(taxa, 0);
      a->SetTipo(r[0]);
      a->Total = total;
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}
void TVozuECFICash::LerTotaisAliquota() { CarregaAliquotas(); }

void TVozuECFICash::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  try {
    for (int n = 1; n <= 10; ++n) {
      const std::string r = EnviaComando(Registro(n + 64));
      const std::string d = Trim(r.size() > 15 ? r.substr(15, 15) : "");
      if (d.empty()) continue;
      const double total = Centavos2(Dinheiro(Campo(r, 1, 14)));
      auto* f = FormasPagamento().New();
      f->Indice = vero::foundation::IntToStrZero(n, 2);
      f->Descricao = d;
      f->Total = total;
      f->PermiteVinculado = r.size() >= 31 && r[30] == '1';
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}
void TVozuECFICash::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void TVozuECFICash::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  try {
    for (int n = 1; n <= 20; ++n) {
      const std::string r = EnviaComando(Registro(n + 44));
      const std::string d = Trim(r.size() > 18 ? r.substr(18, 15) : "");
      if (d.empty()) continue;
      const double total = Centavos2(Dinheiro(Campo(r, 1, 13)));
      int contador = 0;
      if (!TryStrToInt(Trim(Campo(r, 15, 4)), contador)) contador = 0;
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = vero::foundation::IntToStrZero(n, 2);
      c->Descricao = d;
      c->Total = total;
      c->Contador = contador;
    }
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}
void TVozuECFICash::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

TVozuECFAliquota* TVozuECFICash::AchaICMSAliquota(std::string& AAliquota) {
  if (AAliquota.rfind("TT", 0) == 0) AAliquota.erase(0, 1);
  std::string codigo;
  if (!AAliquota.empty()) {
    const auto doisDigitos = [&] { return vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); };
    switch (AAliquota[0]) {
      case 'F': codigo = "F1"; break;
      case 'I': codigo = "I1"; break;
      case 'N': codigo = "N1"; break;
      case 'S': AAliquota = "TS" + doisDigitos(); break;
      case 'T': AAliquota = "TT" + doisDigitos(); break;
      default: break;
    }
  }
  if (!codigo.empty()) {
    AAliquota = vero::foundation::PadRight(codigo, 7);
    return nullptr;
  }
  TVozuECFAliquota* a = TVozuECFClass::AchaICMSAliquota(AAliquota);
  if (a) {
    char b[16];
    std::snprintf(b, sizeof b, "%05.2f", a->Aliquota);
    std::string taxa = b;
    for (char& c : taxa)
      if (c == '.') c = ',';
    AAliquota = std::string(1, a->Tipo()) + taxa + "%";
  }
  return a;
}

void TVozuECFICash::ProgramaAliquota(double, char, const std::string&) {
  throw EVozuECFErro("ECF " + ModeloStr + " só permite programação de Aliquotas em Estado de Intervenção técnica.");
}

namespace {
// The first index from 1 to AMaximo that no entry uses: slots may have gaps,
// and the count plus one could name a slot in use and overwrite it.
template <class TLista>
std::string PrimeiraPosicaoLivre(TLista& ALista, int AMaximo, const char* AQue) {
  for (int n = 1; n <= AMaximo; ++n) {
    const std::string indice = vero::foundation::IntToStrZero(n, 2);
    bool usado = false;
    for (int i = 0; i < ALista.Count(); ++i)
      if (ALista[i]->Indice == indice) usado = true;
    if (!usado) return indice;
  }
  throw EVozuECFErro(std::string("Não há posição livre para programar ") + AQue);
}
}  // namespace

void TVozuECFICash::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  std::string pos = Posicao;
  if (pos.empty()) {
    CarregaFormasPagamento();
    pos = PrimeiraPosicaoLivre(FormasPagamento(), 10, "a Forma de Pagamento");
  }
  EnviaComando("0A" + pos + vero::foundation::PadRight(Descricao, 15) + (PermiteVinculado ? "1" : "0"));
  CarregaFormasPagamento();
}

void TVozuECFICash::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                 const std::string& Posicao) {
  std::string pos = Posicao;
  if (pos.empty()) {
    CarregaComprovantesNaoFiscais();
    pos = PrimeiraPosicaoLivre(ComprovantesNaoFiscais(), 20, "o Comprovante Não Fiscal");
  }
  const std::string tipo = Tipo.empty() ? "+" : Tipo;
  EnviaComando("09" + pos + (tipo == "+" ? "1" : "2") + vero::foundation::PadRight(Descricao, 15));
  // Read back, so the new type is there with the printer's own index.
  CarregaComprovantesNaoFiscais();
}

std::string TVozuECFICash::GetNumCRO() {
  if (Trim(fCacheNumCRO).empty()) fCacheNumCRO = EnviaComando("67000");
  return fCacheNumCRO;
}
double TVozuECFICash::GetGrandeTotal() { return Dinheiro(EnviaComando("67009")); }
double TVozuECFICash::GetSubTotal() { return Dinheiro(Campo(EnviaComando("2E"), 1, 14)); }
double TVozuECFICash::GetTotalPago() { return Dinheiro(Campo(EnviaComando("2E"), 29, 14)); }
bool TVozuECFICash::GetGavetaAberta() { return Campo(EnviaComando("67082"), 1, 1) == "1"; }
bool TVozuECFICash::GetPoucoPapel() { return Campo(EnviaComando("67082"), 2, 1) == "0"; }
bool TVozuECFICash::GetHorarioVerao() { return Campo(EnviaComando("67082"), 3, 1) == "1"; }

TVozuECFEstado TVozuECFICash::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  EnviaComando("10");
  TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
  switch (fStatusEstado) {
    case '0': case 'H': e = TVozuECFEstado::estLivre; break;
    case '1': case '2': e = TVozuECFEstado::estVenda; break;
    case '3': case '4': case '5': e = TVozuECFEstado::estPagamento; break;
    case '6': case '7': case '8': case '9': case 'A': e = TVozuECFEstado::estNaoFiscal; break;
    case 'B': case 'F': e = TVozuECFEstado::estRelatorio; break;
    case 'D': e = TVozuECFEstado::estBloqueada; break;
    case 'E': e = TVozuECFEstado::estRequerZ; break;
    default: break;
  }
  SetEstado(e);
  return Estado();
}

std::unique_ptr<TVozuECFClass> CriarECFICash(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFICash>(AOwner);
}

}  // namespace vero::fiscal_printer
