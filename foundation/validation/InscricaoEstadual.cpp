#include "foundation/validation/InscricaoEstadual.h"

#include <array>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

namespace {

using vero::rtl::Format;

// Messages are Windows-1252, like every message literal of the validator.
constexpr const char* kMsgInformeUF = "Informe a UF no campo Complemento";
constexpr const char* kMsgUFInvalido = "UF inv\xE1lido: ";
constexpr const char* kMsgCaracteres = "Caracteres inv\xE1lidos na Inscri\xE7\xE3o Estadual";
constexpr const char* kMsgPrefixoGO = "Prefixo IE Inv\xE1lido 10 ou 11 / 20 a 29";
constexpr const char* kMsgTamanho =
    "Tamanho inv\xE1lido: Esperado %d caracteres, mas foram digitados somente %d caracteres.";
constexpr const char* kMsgPosicao = "D\xEDgito %d deveria ser %s ";
constexpr const char* kMsgDigito = "D\xEDgito verificador inv\xE1lido.";
constexpr const char* kMsgCalculado = ".. Calculado: ";
constexpr const char* kMsgPrefixo = "Insc.Estadual inv\xE1lida para ";

constexpr std::string_view kUFs = ",AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO,EX,";

// Every number is blank-filled to this width on the left before the
// pattern and the weights are applied.
constexpr int kLargura = 14;

// Weight of a character by its position counted from the right (index 0 = rightmost).
constexpr std::array<std::array<int, kLargura>, 14> kPesos{{
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},      // 1
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},      // 2
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},      // 3
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},      // 4
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},      // 5
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},      // 6
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},      // 7
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},      // 8
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},      // 9
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},      // 10
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0},    // 11
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},     // 12
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},     // 13
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},      // 14
}};

struct TCalculoDV {
  const char* Rotina;  // letters A B C D E; empty: no such digit
  int Modulo;
  int Peso;  // weight row, 1-14
};

// Which number a row applies to when a state has more than one.
enum class TQuando { Sempre, Tamanho, ComecaComP };

struct TRegraIE {
  const char* UF;
  TQuando Quando;
  int TamanhoQuando;
  int Tamanho;
  // Positions from the left, blank separated; "0-9*n" stands for n positions "0-9".
  const char* Padrao;
  TCalculoDV Digito1;
  TCalculoDV Digito2;
  int Flag11;
};

constexpr TCalculoDV kSem{"", 0, 0};

// Rows of a state are tried in order; the first whose condition holds is used.
constexpr TRegraIE kRegras[] = {
    {"AC", TQuando::Tamanho, 9, 9, "0 1 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"AC", TQuando::Sempre, 0, 13, "0 1 0-9*9 DVX DVY", {"E", 11, 2}, {"E", 11, 1}, 0},
    {"AL", TQuando::Sempre, 0, 9, "2 4 0-9*6 DVX", {"BD", 11, 1}, kSem, 0},
    {"AP", TQuando::Sempre, 0, 9, "0 3 0-9*6 DVX", {"CE", 11, 1}, kSem, 0},
    {"AM", TQuando::Sempre, 0, 9, "0-9*8 DVX", {"E", 11, 1}, kSem, 0},
    {"BA", TQuando::Sempre, 0, 9, "0-9*7 DVY DVX", {"E", 11, 2}, {"E", 11, 3}, 0},
    {"CE", TQuando::Sempre, 0, 9, "0 0-9*7 DVX", {"E", 11, 1}, kSem, 0},
    {"DF", TQuando::Sempre, 0, 13, "0 7,8 0-9*9 DVX DVY", {"E", 11, 2}, {"E", 11, 1}, 0},
    {"ES", TQuando::Sempre, 0, 9, "0-9*8 DVX", {"E", 11, 1}, kSem, 0},
    {"GO", TQuando::Sempre, 0, 9, "1,2 0-9*7 DVX", {"E", 11, 1}, kSem, 0},
    {"MA", TQuando::Sempre, 0, 9, "1 2 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"MT", TQuando::Sempre, 0, 11, "0-9*10 DVX", {"E", 11, 1}, kSem, 0},
    {"MS", TQuando::Sempre, 0, 9, "2,5 0,8 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"MG", TQuando::Sempre, 0, 13, "0-9*11 DVX DVY", {"AE", 10, 10}, {"E", 11, 11}, 0},
    {"PA", TQuando::Sempre, 0, 9, "1,7 5,6,7,8,9 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"PB", TQuando::Sempre, 0, 9, "1 6 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"PR", TQuando::Sempre, 0, 10, "0-9*8 DVX DVY", {"E", 11, 9}, {"E", 11, 8}, 0},
    {"PE", TQuando::Tamanho, 14, 14, "1 8 1-9 0-9*10 DVX", {"E", 11, 7}, kSem, 1},
    {"PE", TQuando::Sempre, 0, 9, "0-9*7 DVX DVY", {"E", 11, 14}, {"E", 11, 7}, 0},
    {"PI", TQuando::Sempre, 0, 9, "1 9 0-9*6 DVX", {"E", 11, 1}, kSem, 0},
    {"RJ", TQuando::Sempre, 0, 8, "1,7,8,9 0-9*6 DVX", {"E", 11, 8}, kSem, 0},
    {"RN", TQuando::Tamanho, 9, 9, "2 0 0-9*6 DVX", {"BD", 11, 1}, kSem, 0},
    {"RN", TQuando::Sempre, 0, 10, "2 0 0-9*7 DVX", {"BD", 11, 11}, kSem, 0},
    {"RS", TQuando::Sempre, 0, 10, "0-9*9 DVX", {"E", 11, 1}, kSem, 0},
    {"RO", TQuando::Tamanho, 9, 9, "1-9 0-9*7 DVX", {"E", 11, 4}, kSem, 1},
    {"RO", TQuando::Sempre, 0, 14, "0-9*13 DVX", {"E", 11, 1}, kSem, 1},
    {"RR", TQuando::Sempre, 0, 9, "2 4 0-9*6 DVX", {"D", 9, 5}, kSem, 0},
    {"SC", TQuando::Sempre, 0, 9, "0-9*8 DVX", {"E", 11, 1}, kSem, 0},
    {"SE", TQuando::Sempre, 0, 9, "0-9*8 DVX", {"E", 11, 1}, kSem, 0},
    {"SP", TQuando::ComecaComP, 0, 13, "P 0-9*8 DVX 0-9*3", {"D", 11, 12}, kSem, 0},
    {"SP", TQuando::Sempre, 0, 12, "0-9*8 DVX 0-9*2 DVY", {"D", 11, 12}, {"D", 11, 13}, 0},
    {"TO", TQuando::Tamanho, 11, 11, "2 9 0,9 1,2,3,9 0-9*6 DVX", {"E", 11, 6}, kSem, 0},
    {"TO", TQuando::Sempre, 0, 9, "0-9*8 DVX", {"E", 11, 1}, kSem, 0},
};

// The rule actually applied to one number, after the state's adjustments.
struct TRegraAplicada {
  int Tamanho = 0;
  std::vector<std::string> Padrao;
  TCalculoDV Digito1{"E", 11, 1};
  TCalculoDV Digito2 = kSem;
  int Flag10 = 0;
  int Flag11 = 0;
};

std::vector<std::string> ExpandirPadrao(std::string_view padrao) {
  std::vector<std::string> posicoes;
  size_t i = 0;
  while (i < padrao.size()) {
    size_t fim = padrao.find(' ', i);
    if (fim == std::string_view::npos) fim = padrao.size();
    std::string item(padrao.substr(i, fim - i));
    const size_t vezes = item.find('*');
    if (vezes != std::string::npos) {
      const int n = std::stoi(item.substr(vezes + 1));
      posicoes.insert(posicoes.end(), n, item.substr(0, vezes));
    } else {
      posicoes.push_back(item);
    }
    i = fim + 1;
  }
  return posicoes;
}

bool Contem(const char* letras, char letra) { return std::string_view(letras).find(letra) != std::string_view::npos; }

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

bool RegraSeAplica(const TRegraIE& regra, const std::string& n) {
  switch (regra.Quando) {
    case TQuando::Sempre:
      return true;
    case TQuando::Tamanho:
      return static_cast<int>(n.size()) == regra.TamanhoQuando;
    case TQuando::ComecaComP:
      return !n.empty() && n[0] == 'P';
  }
  return false;
}

// Selects the state's rule and applies its adjustments to the number.
TRegraAplicada SelecionarRegra(const std::string& uf, std::string& n, std::string& msg) {
  TRegraAplicada aplicada;
  for (const TRegraIE& regra : kRegras) {
    if (uf != regra.UF || !RegraSeAplica(regra, n)) continue;
    aplicada.Tamanho = regra.Tamanho;
    aplicada.Padrao = ExpandirPadrao(regra.Padrao);
    aplicada.Digito1 = regra.Digito1;
    aplicada.Digito2 = regra.Digito2;
    aplicada.Flag11 = regra.Flag11;
    break;
  }

  if (uf == "AP") {
    if (n >= "030170010" && n <= "030190229")
      aplicada.Flag11 = 1;
    else if (n >= "030190230")
      aplicada.Digito1.Rotina = "E";
  } else if (uf == "BA") {
    if (n.size() < 9) n = PadLeft(n, 9, '0');
    // Numbers whose second digit is one of these use modulus 10.
    const int modulo = (std::string_view("0123458").find(n[1]) != std::string_view::npos) ? 10 : 11;
    aplicada.Digito1.Modulo = modulo;
    aplicada.Digito2.Modulo = modulo;
  } else if (uf == "GO") {
    if (n >= "101031050" && n <= "101199979") aplicada.Flag10 = 1;
    const int prefixo = vero::rtl::StrToIntDef(n.substr(0, 2), 0);
    if (!(prefixo == 10 || prefixo == 11 || (prefixo >= 20 && prefixo <= 29))) msg = kMsgPrefixoGO;
  } else if (uf == "MT") {
    if (n.size() == 9) n = PadLeft(n, 11, '0');
  }
  return aplicada;
}

// One check digit over the blank-filled number.
int CalcularDigito(const std::string& preenchido, const TCalculoDV& calc, int flag10, int flag11) {
  const auto& pesos = kPesos[calc.Peso - 1];
  int soma = 0;
  int dezenas = 0;
  for (int p = 1; p <= kLargura; ++p) {
    const char c = preenchido[kLargura - p];
    if (!EhDigito(c)) continue;
    const int produto = (c - '0') * pesos[p - 1];
    soma += produto;
    dezenas += produto / 10;
  }
  if (Contem(calc.Rotina, 'A'))
    soma += dezenas;
  else if (Contem(calc.Rotina, 'B'))
    soma *= 10;
  else if (Contem(calc.Rotina, 'C'))
    soma += 5 + 4 * flag11;

  int d = soma % calc.Modulo;
  if (Contem(calc.Rotina, 'E')) d = calc.Modulo - d;
  if (d == 10) d = flag10;
  if (d == 11) d = flag11;
  return d;
}

// Tests every position of the blank-filled number against the pattern;
// answers the message of the first failure, empty when all pass.
std::string ConferirPadrao(const std::string& preenchido, const std::vector<std::string>& padrao, char& dvx,
                           char& dvy) {
  const int inicio = kLargura - static_cast<int>(padrao.size());
  for (int i = 0; i < kLargura; ++i) {
    const char c = preenchido[i];
    bool ok;
    std::string texto;
    if (i < inicio) {
      texto = " ";
      ok = c == ' ';
    } else {
      texto = padrao[i - inicio];
      if (texto == "DVX" || texto == "DVY" || texto == "0-9") {
        ok = EhDigito(c);
        if (texto == "DVX") dvx = c;
        if (texto == "DVY") dvy = c;
      } else if (texto.find(',') != std::string::npos) {
        ok = texto.find(c) != std::string::npos;
      } else if (texto.find('-') != std::string::npos && texto.size() >= 3) {
        ok = c >= texto[0] && c <= texto[2];
      } else {
        ok = texto.size() == 1 && c == texto[0];
      }
    }
    if (!ok) return Format(kMsgPosicao, {i - inicio + 1, texto});
  }
  return {};
}

}  // namespace

bool UFValida(std::string_view UF) {
  std::string procurado;
  procurado.reserve(UF.size() + 2);
  procurado += ',';
  procurado += UF;
  procurado += ',';
  return kUFs.find(procurado) != std::string_view::npos;
}

std::string ValidarInscricaoEstadual(TVozuEstadoIE& Estado, const std::string& UF, bool AjustarTamanho,
                                     bool ExibeDigitoCorreto) {
  std::string& n = Estado.DocumentoLimpo;

  if (vero::rtl::UpperCase(vero::rtl::Trim(n)) == "ISENTO") return {};
  if (UF.empty()) return kMsgInformeUF;
  if (!UFValida(UF)) return kMsgUFInvalido + VozuStrToAnsi(UF);
  if (n.empty() || !(EhDigito(n[0]) || n[0] == 'P') || !TextoSoDigitos(n.substr(1))) return kMsgCaracteres;

  std::string msg;
  const TRegraAplicada regra = SelecionarRegra(UF, n, msg);

  if (AjustarTamanho) n = PadLeft(n, regra.Tamanho, '0');

  [&] {
    const int tamanho = static_cast<int>(n.size());
    if (regra.Tamanho == 0 || tamanho != regra.Tamanho) {
      msg = Format(kMsgTamanho, {regra.Tamanho, tamanho});
      return;
    }

    // Every rule is at most kLargura long, so the fill never cuts.
    const std::string preenchido = std::string(kLargura - tamanho, ' ') + n;
    char dvx = 0;
    char dvy = 0;
    if (std::string erro = ConferirPadrao(preenchido, regra.Padrao, dvx, dvy); !erro.empty()) {
      msg = erro;
      return;
    }

    const auto conferir = [&](const TCalculoDV& calc, char esperado) {
      const int d = CalcularDigito(preenchido, calc, regra.Flag10, regra.Flag11);
      Estado.DigitoApurado = std::to_string(d);
      if (esperado - '0' == d) return true;
      msg = kMsgDigito;
      if (ExibeDigitoCorreto) msg += kMsgCalculado + Estado.DigitoApurado;
      return false;
    };
    if (!conferir(regra.Digito1, dvx)) return;
    if (regra.Digito2.Rotina[0] != '\0') conferir(regra.Digito2, dvy);
  }();

  n = vero::rtl::Trim(n);
  if (!msg.empty()) msg = kMsgPrefixo + UF + " " + msg;
  return msg;
}

}  // namespace vero::foundation
