// The Sweda driver: construction, activation with the model table, the
// packet and answer framing, the end-of-printing poll and the multi-block
// serial reader.

#include "fiscal_printer/drivers/VozuECFSweda.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/drivers/VozuECFSwedaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::devices::TVozuHandShake;

namespace {

constexpr char ESC = 0x1B;
// Added to an error text when the link itself failed (falha), not to a refusal that the printer
// explains.
constexpr const char* kVerifique =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

// Zero or a negative time returns at once, so an IntervaloAposComando of 0 adds no pause.
void Dorme(int32_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

struct TSubModelo {
  char Letra;
  const char* Nome;
  uint8_t Geracao;  // 0: by the version
};
// Looked up by letter, not by position. Rows F to J fix the generation; rows A to E leave it to
// the version number.
constexpr std::array<TSubModelo, 10> kModelos = {{
    {'A', "7000-III", 0},
    {'B', "7000-I / 9000-I", 0},
    {'C', "7000-II / 9000-IIE", 0},
    {'D', "7000-IE / 9000-IE", 0},
    {'E', "7000-IEE / 9000-II", 0},
    {'F', "9000-IIIE", 4},
    {'G', "ST1000", 5},
    {'H', "ST100", 5},
    {'I', "ST200", 5},
    {'J', "ST120", 5},
}};
// Indexed by the generation, so it needs an entry for each value from 0 to 5: 1 gives " (A)", 5
// gives " (ST)".
constexpr std::array<const char*, 6> kSufixos = {"", " (A)", " (B)", " (C)", " (D)", " (ST)"};

}  // namespace

// The handshake set here decides which line, DTR or RTS, is lowered and raised around a send; with
// any other setting the driver moves neither.
TVozuECFSweda::TVozuECFSweda(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(TVozuHandShake::hsDTR_DSR);
  Colunas = 40;
  ModeloStr = "Sweda";
  RFDID = "SW";
}

TVozuECFSweda::~TVozuECFSweda() = default;

// For example, "28" becomes ESC ".28}".
std::string TVozuECFSweda::Empacota(const std::string& cmd) { return std::string(1, ESC) + "." + cmd + "}"; }

// ---------------------------------------------------------------- activation

void TVozuECFSweda::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  // What an earlier activation learnt is dropped, so another model on the same port is identified
  // afresh. Clearing fGeracao is essential: IdentificaModelo returns at once while it is not 0.
  fVersao.clear();
  fNumECF.clear();
  fNumCRO.clear();
  fSubModelo.clear();
  fLetraModelo = ' ';
  ModeloStr = "Sweda";
  fGeracao = 0;
  fArredondamento = false;
  fProximaVerificacaoImpressao = {};
  try {
    Device()->Limpar();
    IdentificaModelo();
    // The second call is a retry. If the first one succeeded, it just returns the stored
    // generation; if not, the identification runs once more before activation fails.
    if (IdentificaModelo() == 0) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    // A printer that was not identified must not stay active; the original error still reaches the
    // caller.
    Desativar();
    throw;
  }
}

// Combines the model letter and the version into a generation from 1 to 5 and derives the name and
// the MFD, Termica and rounding flags from it. When the letter, the version or its number is
// missing it returns 0 with fGeracao still 0, so a later call starts over.
uint8_t TVozuECFSweda::IdentificaModelo() {
  if (fGeracao != 0) return fGeracao;
  ModeloStr = "Sweda";
  fArredondamento = MFD = Termica = false;
  // The version is asked for first because fLetraModelo is tested right after it and was blanked
  // by Ativar.
  const std::string versao = GetNumVersao();
  if (versao.empty() || fLetraModelo == ' ') return 0;

  std::string nome = "???";
  uint8_t porTabela = 0;
  for (const auto& m : kModelos)
    if (m.Letra == fLetraModelo) {
      nome = m.Nome;
      porTabela = m.Geracao;
    }
  // A letter outside the table is placed by its order: 'K' is taken as generation 5, while a
  // character below 'F' leaves 0 and so falls to the version number.
  if (nome == "???") porTabela = fLetraModelo > 'J' ? 5 : (fLetraModelo < 'F' ? 0 : 4);
  fSubModelo = nome;
  ModeloStr = Trim(ModeloStr + " " + nome);

  // "1.A" is not a number and would end as 0, which means not identified.
  std::string v = versao == "1.A" ? "1.0" : versao;
  double num = 0;
  try {
    num = vero::foundation::TextoParaFloat(Trim(v));
  } catch (const std::exception&) {
    num = 0;
  }
  // The version in tenths, so the comparisons below work on whole numbers: "1.1" gives 11. A
  // version that could not be read gives 0 and ends here.
  const int64_t v10 = vero::foundation::ArredondarPrecisao(num * 10);
  if (v10 == 0) return 0;
  uint8_t g = porTabela;
  // By version: "0.3" (3) is generation 1, "1.0" and "1.1" (10 and 11) are 2, "1.2" (12) and later
  // are 3.
  if (g == 0) g = v10 < 10 ? 1 : (v10 <= 11 ? 2 : 3);
  // Stored before "27H" is sent below, because EnviaComando_ECF reads fGeracao.
  fGeracao = g;
  ModeloStr += kSufixos[g];
  fArredondamento = g == 1 || (g == 2 && v10 == 10);
  if (g == 5) {
    MFD = Termica = true;
    const std::string r = EnviaComando("27H");
    // The 'H' in the seventh character confirms that the answer belongs to register "27H"; the
    // version is then characters 28 to 39. Any other answer falls back to "0.3".
    fVersao = r.rfind(".+C", 0) == 0 && r.size() >= 7 && r[6] == 'H' ? Campo(r, 28, 12) : "0.3";
  }
  return fGeracao;
}

// ---------------------------------------------------------------- one command

std::string TVozuECFSweda::EnviaComando_ECF(const std::string& cmd) {
  // Clears the earliest poll time on every way out, also by exception, so a delay set for one
  // command does not hold back the next.
  struct Zera {
    TVozuECFRelogio::time_point& t;
    ~Zera() { t = {}; }
  } zera{fProximaVerificacaoImpressao};

  ComandoEnviado.clear();
  RespostaComando.clear();
  // Without a poll time set by the caller, the first end-of-printing query waits a fraction of the
  // timeout. Below generation 5, a timeout of 20 s gives 20 / 5 = 4 s, and 180 s gives 36, cut to
  // 10.
  if (AguardaImpressao && !MFD && fProximaVerificacaoImpressao == TVozuECFRelogio::time_point{} && TimeOut() > 5) {
    int32_t n = TimeOut() / (fGeracao >= 5 ? 10 : 5);
    n = std::clamp(n, 1, 10);
    fProximaVerificacaoImpressao = TVozuECFRelogio::now() + std::chrono::seconds(n);
  }
  const std::string pacote = Empacota(cmd);
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  const TVozuHandShake hs = dev.HandShake();
  auto linha = [&](bool AValor) {
    if (hs == TVozuHandShake::hsDTR_DSR) dev.Serial().SetDTR(AValor);
    else if (hs == TVozuHandShake::hsRTS_CTS) dev.Serial().SetRTS(AValor);
  };
  // The ready line is down while the packet goes out and up again before the answer is read.
  linha(false);
  while (ComandoEnviado.empty()) {
    // "++" asks for the next block of a running transfer, so bytes that may already have arrived
    // are not thrown away.
    if (cmd != "++") dev.Limpar();
    if (TransmiteComando(pacote)) ComandoEnviado = pacote;
  }
  linha(true);

  LeResposta();
  // Drops blanks and control characters before the answer, since the tests below expect the "." in
  // first place. The unsigned cast keeps accented bytes from counting as negative and being
  // dropped too.
  size_t ini = 0;
  while (ini < RespostaComando.size() && static_cast<unsigned char>(RespostaComando[ini]) < 33) ++ini;
  RespostaComando.erase(0, ini);
  // A line end after the closing brace is no part of the answer: left on,
  // it would make a link failure look like a status answer and end the
  // printer's error text with "}" CR.
  while (!RespostaComando.empty() && (RespostaComando.back() == '\n' || RespostaComando.back() == '\r'))
    RespostaComando.pop_back();
  // Silence is turned into a refusal, so it goes through the ".-" branch and ends in an exception.
  if (RespostaComando.empty()) RespostaComando = ".-0001^TIMEOUT";
  const std::string& r = RespostaComando;

  std::string erro;
  bool falha = false;
  // Exactly seven characters: ".-P00", one digit and the brace. Longer status answers are read
  // digit by digit below.
  if (r.rfind(".-P00", 0) == 0 && r.size() == 7) {
    if (r[5] == '2') erro = "Comando não foi enviado a Impressora.";
    else if (r[5] == '6') erro = "Não foi recebida a resposta da Impressora.";
    falha = true;
  } else if (r.rfind(".-P", 0) == 0) {
    auto ch = [&](size_t APos) { return APos <= r.size() ? r[APos - 1] : ' '; };
    std::string digitos;
    digitos += ch(4);
    // Model letter B leaves the fifth character out of the judgement. For ".-P010}" the digits are
    // "010" and mean off line; with letter B they are "00" and report nothing.
    if (fLetraModelo != 'B') digitos += ch(5);
    digitos += ch(6);
    if (digitos.find('1') != std::string::npos) {
      erro = "Impressora fora de linha\r\n";
      falha = true;
    } else if (digitos.find('2') != std::string::npos) {
      erro = "Time-out de Transmissao\r\n";
      falha = true;
    } else if (digitos.find('6') != std::string::npos) {
      erro = "Impressora não está pronta para aceitar novo comando\r\n";
      falha = true;
    }
    if (ch(6) == '5') {
      // The code in characters 9 to 12 is compared with that of the last accepted answer. A
      // different code means that paper is merely low; the same code is treated as the end of the
      // paper.
      if (Campo(r, 9, 4) != fUltimoCodigoRetorno)
        DoOnMsgPoucoPapel("Papel acabando");
      else
        erro = "FIM DE PAPEL";
    }
  } else if (r.rfind(".-", 0) == 0) {
    // Skips the six characters of mark and code and leaves out the closing brace: ".-0123ERRO}"
    // gives "ERRO".
    erro = r.size() > 7 ? r.substr(6, r.size() - 7) : "";
    // A refusal without text is still a refusal.
    if (erro.empty()) erro = r;
  } else if (r.rfind(".+", 0) == 0) {
    fUltimoCodigoRetorno = Campo(r, 3, 4);
  }
  if (falha) erro += kVerifique;

  // The end of the paper goes to its own handler; other error texts are thrown.
  if (erro == "FIM DE PAPEL") {
    DoOnErrorSemPapel();
  } else if (!erro.empty()) {
    throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\n" + erro);
  } else {
    Dorme(IntervaloAposComando);
  }
  return r;
}

// An answer is complete when the brace is among its last two characters or is followed by CR LF; a
// brace further inside does not count. A refusal also clears AguardaImpressao, as there is no
// printing to wait for.
bool TVozuECFSweda::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  (void)TempoLimite;
  if (AguardaImpressao && Retorno.rfind(".-", 0) == 0) AguardaImpressao = false;
  const size_t n = Retorno.size();
  if (n < 3) return false;
  return Retorno.compare(n - 3, 3, "}\r\n") == 0 || Retorno.find('}', n - 2) != std::string::npos;
}

// One poll step: false means ask again later. Before the time set in fProximaVerificacaoImpressao
// it only sleeps, unless the printer is an MFD model.
bool TVozuECFSweda::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  const auto agora = TVozuECFRelogio::now();
  if (!(fProximaVerificacaoImpressao == TVozuECFRelogio::time_point{} || agora >= fProximaVerificacaoImpressao ||
        MFD)) {
    Dorme(100);
    return false;
  }
  if (!EmLinha(1)) {
    Dorme(100);
    return false;
  }
  vero::devices::TVozuDevice& dev = *Device();
  const TVozuHandShake hs = dev.HandShake();
  auto linha = [&](bool AValor) {
    if (hs == TVozuHandShake::hsDTR_DSR) dev.Serial().SetDTR(AValor);
    else if (hs == TVozuHandShake::hsRTS_CTS) dev.Serial().SetRTS(AValor);
  };
  std::string lido;
  try {
    dev.Limpar();
    linha(false);
    // Sent straight to the port, because EnviaComando_ECF would clear ComandoEnviado and
    // RespostaComando of the command still being waited for.
    dev.Serial().SendString(Empacota(fGeracao == 1 ? "271" : "23"));
    linha(true);
    int falhas = 0;
    while (true) {
      try {
        const std::string s = dev.Serial().RecvPacket(200);
        if (s.empty()) throw EVozuECFErro("Sem resposta");
        lido += s;
        falhas = 0;
        // Each piece received moves the caller's deadline on: a printer that talks has not timed
        // out.
        TempoLimite = TVozuECFRelogio::now() + std::chrono::seconds(TimeOut());
      } catch (const std::exception&) {
        ++falhas;
      }
      TVozuECFRelogio::time_point t{};
      // Six failures in a row end the reading; one good piece sets the count back to 0.
      if (VerificaFimLeitura(lido, t) || falhas > 5) break;
    }
  } catch (const std::exception&) {
  }
  TVozuECFRelogio::time_point t{};
  const bool completo = VerificaFimLeitura(lido, t);
  bool resultado;
  // Generation 1 is done when the number in characters 14 to 17 is above zero. The others are done
  // when characters 4 to 6 hold no '6', the digit EnviaComando_ECF reads as not ready for a new
  // command.
  if (fGeracao == 1)
    resultado = completo && lido.rfind(".+C", 0) == 0 && StrToIntDef(Campo(lido, 14, 4), 0) > 0;
  else
    resultado = completo && Campo(lido, 4, 3).find('6') == std::string::npos;
  if (resultado) PurgeSerial("VerificaFimImpressao");
  return resultado;
}

void TVozuECFSweda::PurgeSerial(const std::string& AOperacao) {
  vero::devices::TVozuDevice& dev = *Device();
  const TVozuHandShake hs = dev.HandShake();
  std::string lido;
  int falhas = 0;
  // Ends when the count reaches three. Data takes one failure back, so nothing, data, nothing,
  // nothing, nothing counts 1, 0, 1, 2, 3.
  while (falhas <= 2) {
    std::string s;
    try {
      if (hs == TVozuHandShake::hsDTR_DSR) dev.Serial().SetDTR(true);
      else if (hs == TVozuHandShake::hsRTS_CTS) dev.Serial().SetRTS(true);
      Dorme(10);
      s = dev.Serial().RecvPacket(200);
    } catch (const std::exception&) {
      s.clear();
    }
    if (s.empty()) {
      ++falhas;
    } else {
      lido += s;
      if (falhas > 0) --falhas;
    }
  }
  if (!lido.empty()) GravaLog("  Purge " + AOperacao + ": " + lido, true);
  dev.Limpar();
}

// Returns without an error when the time runs out, so callers cannot take the state as reached. A
// failed state query counts as not there yet.
void TVozuECFSweda::EsperaEstado(const std::set<TVozuECFEstado>& AEstados, int32_t AMilissegundos) {
  const auto limite = TVozuECFRelogio::now() + std::chrono::milliseconds(AMilissegundos);
  while (TVozuECFRelogio::now() <= limite) {
    try {
      if (AEstados.count(GetEstado())) return;
    } catch (const std::exception&) {
    }
    GravaLog("   Esperando Estado");
    Dorme(100);
  }
}

void TVozuECFSweda::ColetaRelatorioSerial(const std::string& cmd, TStringList& Linhas) {
  const bool reTentar = ReTentar;
  const int32_t tempoMsg = TempoInicioMsg;
  struct Restaura {
    TVozuECFSweda& d;
    bool r;
    int32_t t;
    ~Restaura() {
      d.ReTentar = r;
      d.TempoInicioMsg = t;
    }
  } restaura{*this, reTentar, tempoMsg};
  // Emptied before the first command, so a transfer that fails leaves an empty list and not an old
  // reading.
  Linhas.Clear();
  ReTentar = false;
  TempoInicioMsg = 10;
  std::string texto;
  try {
    texto = EnviaComando(cmd, 10);
    // Each block is searched once: the end mark is looked for only where
    // the text grew (two bytes back, in case it straddles the join).
    size_t visto = 0;
    while (texto.find(".]}", visto) == std::string::npos) {
      visto = texto.size() < 2 ? 0 : texto.size() - 2;
      // A block that fails ends the transfer: what came so far is not the
      // whole reading and is not handed back as if it were.
      const std::string bloco = EnviaComando("++", 10);
      texto += bloco;
      if (bloco.find(".]}") != std::string::npos) break;
    }
  } catch (...) {
    try {
      // Sent when a transfer breaks off; its own failure is ignored so that the caller gets the
      // first error.
      EnviaComando("41");
    } catch (const std::exception&) {
    }
    throw;
  }
  // Every ".]}" out, also one a removal brings together, in one pass: the
  // mark cannot overlap itself, so the order of the removals does not matter.
  // What comes before the first mark stays where it is.
  const size_t primeira = texto.find(".]}");
  if (primeira != std::string::npos) {
    size_t n = primeira;
    // Compacts in place, with n as the write position, which does not pass i. In "x..]}]}y" the
    // first removal leaves "x." and the next "]}" completes a second mark, so "xy" remains.
    for (size_t i = primeira; i < texto.size(); ++i) {
      texto[n++] = texto[i];
      if (n >= 3 && texto[n - 1] == '}' && texto[n - 2] == ']' && texto[n - 3] == '.') n -= 3;
    }
    texto.resize(n);
  }
  // The lines are cut by walking the text, never by erasing its front.
  const std::string_view t(texto);
  size_t pos = 0;
  while (pos < t.size()) {
    // The line ends after the last piece are no line of the reading.
    if (t.find_first_not_of("\r\n\t ", pos) == std::string_view::npos) break;
    size_t fim = t.find('}', pos);
    if (fim == std::string_view::npos) fim = t.size();
    const std::string_view peca = t.substr(pos, fim - pos);
    const size_t ini = peca.find(".+");
    if (ini != std::string_view::npos) {
      // Skips ".+" and the four-character code: ".+C001TOTAL" gives "TOTAL". A piece with nothing
      // after the code becomes an empty line.
      const size_t de = ini + 6;
      Linhas.Add(de < peca.size() ? std::string(peca.substr(de)) : std::string());
    } else {
      // No ".+" in front: the piece from the start, as the printer sent it.
      Linhas.Add(std::string(peca));
    }
    pos = fim + 1;
  }
}

// ---------------------------------------------------------------- answer fields

std::string TVozuECFSweda::Campo(const std::string& ATexto, int32_t APos, int32_t ATam) {
  // The position is tested before the cast, since a negative one would become a huge unsigned
  // number. Campo(".+C001}", 3, 4) gives "C001".
  if (APos < 1 || ATam <= 0 || static_cast<size_t>(APos) > ATexto.size()) return "";
  return ATexto.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATam));
}

std::string TVozuECFSweda::Registro(const std::string& cmd, const std::string& APrefixo) {
  std::string r = EnviaComando(cmd);
  if (r.rfind(APrefixo, 0) != 0) return "";
  // The closing brace is no part of any field: a field that would reach it
  // is missing from a short answer.
  const size_t fim = r.rfind('}');
  if (fim != std::string::npos) r.erase(fim);
  return r;
}

// An answer without ".+C" reaches Montante as an empty text.
double TVozuECFSweda::ValorRegistro(const std::string& cmd, int32_t APos, int32_t ATam) {
  const std::string r = Registro(cmd, ".+C");
  return sweda::Montante(Campo(r, APos, ATam));
}

// Like ValorRegistro, but the field stays text, so leading zeros survive.
std::string TVozuECFSweda::Contador(const std::string& cmd, int32_t APos, int32_t ATam) {
  const std::string r = Registro(cmd, ".+C");
  return Campo(r, APos, ATam);
}

std::unique_ptr<TVozuECFClass> CriarECFSweda(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFSweda>(AOwner);
}

}  // namespace vero::fiscal_printer
