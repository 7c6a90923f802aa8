/*
 * Judges single document fields by fixed lists, number ranges and check digits, and looks cities
 * up in a table shared by the whole program. The checks keep no state of their own, though the
 * export and drawback ones depend on the current year. The city look-ups need a factory registered
 * through RegistrarFabricaTabelaIBGE first; ObterIBGECompartilhado then makes the table when it is
 * missing and sets its cache folder, and the name, code and State look-ups all go through it.
 */
#include "documents/core/dfe/ValidadoresDFe.h"

#include <array>
#include <memory>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/CalcDigito.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::documents {

// Every abbreviation has a point on both sides, the ends of the list included, because UFValida
// searches for the text with its points.
const std::string_view kUFsValidas = ".AC.AL.AP.AM.BA.CE.DF.ES.GO.MA.MT.MS.MG.PA.PB.PR.PE.PI.RJ.RN.RS.RO.RR.SC.SP.SE.TO.EX.";

namespace {

// City codes whose check digit does not follow the rule.
constexpr std::string_view kMunicipiosExcecao = "|2201919|2202251|2201988|2611533|3117836|3152131|4305871|5203939|5203962|";
// The seventh weight is 0, so the check digit itself adds nothing when a full seven-digit code is
// summed.
constexpr std::string_view kPesosMunicipio = "1212120";

// Countries of the official table; others are judged by their check digit.
constexpr std::string_view kCodigosPais =
    "|9946|0132|7560|0175|0230|0370|0400|0418|0434|0477|0531|0590|0639|0647|0655|0698|0728|0736|0779|0809|9950|"
    "0817|0833|0850|0876|0884|2291|0906|0973|0990|0981|1015|1058|1082|1112|0310|1155|1198|1279|1457|1414|1490|"
    "1511|1546|1376|1538|7889|1589|1600|1635|5118|7412|1651|1694|1732|1775|8885|1830|1872|1902|1937|1961|1988|"
    "1953|1996|2003|2321|7838|2356|2402|6874|2445|2399|2437|2470|2461|2453|2496|2518|7544|2534|2550|2593|8702|"
    "2674|2712|1619|2755|2810|2852|2895|2917|2933|2976|3018|3050|3093|3131|3174|1504|3379|3255|3298|3344|3310|"
    "3417|3450|3514|3557|3573|3611|3654|3727|3697|3751|3794|3832|3867|3913|3999|1508|3964|4030|4111|4200|4235|"
    "4260|4278|4316|4340|4383|4405|4421|4456|4472|4499|4502|4525|4553|4588|4618|4642|4677|3595|4723|4740|4766|"
    "4774|4855|4880|4885|4936|0930|4995|4901|5053|4944|4952|4979|4985|5010|5070|5088|5177|5215|5258|5282|5312|"
    "5355|5380|5428|5487|5568|9970|5665|5738|5754|5780|5800|5452|5762|5860|5894|5932|5991|6033|6114|6076|9903|"
    "6238|6254|6289|6408|6475|6602|6700|6750|6769|6858|6781|6777|6904|6912|6971|7102|7153|6955|6980|6998|0699|"
    "7005|7200|7056|7285|7358|7370|7315|7447|7480|7501|7595|7600|7641|7676|7706|7722|7765|7803|7919|7820|7951|"
    "8001|8109|8052|8150|8206|8230|8249|8273|8281|8311|8338|8451|8478|5517|8486|8508|8583|8630|8664|8737|8907|"
    "6653|8958|";
constexpr std::string_view kPesosPais = "432";

// Items of the municipal service list written without their point.
struct TFaixaItens {
  int primeiro, ultimo;
};
// Both ends of a range belong to it. The gaps are deliberate refusals: 1707 falls between {1701,
// 1706} and {1708, 1724} and is no valid item.
constexpr TFaixaItens kItensListaServico[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},   {701, 713},
    {716, 722},   {801, 801},   {802, 802},   {901, 903},   {1001, 1010}, {1101, 1104}, {1201, 1217},
    {1302, 1305}, {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706}, {1708, 1724}, {1801, 1801},
    {1901, 1901}, {2001, 2003}, {2101, 2101}, {2201, 2201}, {2301, 2301}, {2401, 2401}, {2501, 2504},
    {2601, 2601}, {2701, 2701}, {2801, 2801}, {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201},
    {3301, 3301}, {3401, 3401}, {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901},
    {4001, 4001},
};

bool Contem(std::string_view lista, std::string_view item) { return lista.find(item) != std::string_view::npos; }

// A decimal digit; the run time's conversion error for anything else, as
// a digit-by-digit StrToInt would raise.
int DigitoOuErro(char c) {
  if (c < '0' || c > '9') throw vero::rtl::EConvertError("\"" + std::string(1, c) + "\" is an invalid integer");
  return c - '0';
}

// Accepts digits alone, without sign or spaces. There is no overflow check; the callers here pass
// two or three characters.
int DecimalOuErro(std::string_view texto) {
  if (texto.empty()) throw vero::rtl::EConvertError("\"\" is an invalid integer");
  int valor = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') throw vero::rtl::EConvertError("\"" + std::string(texto) + "\" is an invalid integer");
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// Check digit of the first positions of a city code.
char DigitoMunicipio(std::string_view codigo, size_t posicoes) {
  int soma = 0;
  for (size_t i = 0; i < posicoes; ++i) {
    const int produto = DigitoOuErro(codigo[i]) * (kPesosMunicipio[i] - '0');
    // A two-digit product counts as the sum of its digits: 9 times 2 is 18 and adds 1 + 8 = 9.
    soma += produto >= 10 ? produto / 10 + produto % 10 : produto;
  }
  const int resto = soma % 10;
  // For 355030 the sum is 3 + 1 + 5 + 0 + 3 + 0 = 12, the remainder 2 and the digit 8. A remainder
  // of 0 needs its own case, since 10 - 0 is not one digit.
  return resto == 0 ? '0' : static_cast<char>('0' + (10 - resto));
}

bool SoDigitos(std::string_view texto) { return vero::foundation::TextoSoDigitos(texto); }

int AnoCorrente2Digitos() { return vero::rtl::YearOf(vero::rtl::Now()) % 100; }

// The table lives in a function's static, so it exists from the first call on, even if that call
// comes while other globals are still being built. The reference lets callers fill or free it.
std::unique_ptr<ITabelaIBGE>& TabelaCompartilhada() {
  static std::unique_ptr<ITabelaIBGE> tabela;
  return tabela;
}

TFabricaTabelaIBGE& FabricaTabela() {
  static TFabricaTabelaIBGE fabrica;
  return fabrica;
}

}  // namespace

// The added points stop a single letter from matching inside an abbreviation; an empty text
// searches for "..", which the list does not hold.
bool UFValida(std::string_view AUF) { return Contem(kUFsValidas, "." + std::string(AUF) + "."); }

bool CodigoMunicipioValido(int ACodigo) {
  if (ACodigo == 9999999) return true;
  const std::string s = std::to_string(ACodigo);
  // Six digits that belong to an exception are decided by the list alone: 2201919 passes, while
  // 2201910 fails without its digit being calculated.
  if (Contem(kMunicipiosExcecao, "|" + s.substr(0, 6))) return Contem(kMunicipiosExcecao, "|" + s + "|");
  if (s.size() != 7 || !SoDigitos(s)) return false;
  // The length and digit test above must come first, as the slices and conversions here rely on
  // seven digits.
  if (!CodigoUFValido(DecimalOuErro(s.substr(0, 2))) || s.substr(2, 4) == "0000") return false;
  return DigitoMunicipio(s, 7) == s[6];
}

std::string CodigoMunicipioComDigito(std::string_view ACodigo) {
  std::string resultado(ACodigo);
  if (resultado == "9999999") return resultado;
  // A shorter text is a prefix of an exception's code, never the code.
  if (ACodigo.size() < 6) return "Codigo Invalido";
  const std::string seis(ACodigo.substr(0, 6));
  const size_t p = kMunicipiosExcecao.find("|" + seis);
  // Position p is the bar before the code, so the seven characters after it are the whole code:
  // "220191" gives "2201919".
  if (p != std::string_view::npos) return std::string(kMunicipiosExcecao.substr(p + 1, 7));
  if (ACodigo.size() > 5 && CodigoUFValido(DecimalOuErro(ACodigo.substr(0, 2))) && ACodigo.substr(2, 4) != "0000")
    return seis + DigitoMunicipio(ACodigo, 6);
  return "Codigo Invalido";
}

int CodigoPaisValido(int ACodigo) {
  // Codes are listed with four digits, so leading zeros are restored: 132 becomes "0132". The
  // minus sign of a small negative number stays in the text and fails the digit test below.
  std::string s = "0000" + std::to_string(ACodigo);
  s = s.substr(s.size() - 4);
  if (Contem(kCodigosPais, "|" + s + "|")) return 1;
  if (!SoDigitos(s)) return -1;
  int soma = 0;
  // Weights 4, 3 and 2 on the first three digits: 1236 gives 4 + 6 + 6 = 16, remainder 5, and 11 -
  // 5 = 6 matches the last digit.
  for (size_t i = 0; i < 3; ++i) soma += (s[i] - '0') * (kPesosPais[i] - '0');
  const int resto = soma % 11;
  // For remainders 0 and 1 the subtraction below gives 11 or 10, which no single digit can equal,
  // so only a final 0 is right.
  if (resto < 2 && s[3] == '0') return 0;
  return std::to_string(11 - resto) == s.substr(3, 1) ? 0 : -1;
}

bool IEValida(std::string_view AIE, std::string_view AUF) {
  // The foundation validators used here answer with a text, and an empty one means the value
  // passed.
  return vero::foundation::ValidarIE(std::string(AIE), std::string(AUF)).empty();
}

bool GTINValido(std::string_view AGTIN) { return vero::foundation::ValidarGTIN(std::string(AGTIN)).empty(); }

bool PrefixoGTINValido(std::string_view AGTIN) {
  return vero::foundation::ValidarPrefixoGTIN(std::string(AGTIN)).empty();
}

bool ItemListaServicoValido(int AItem) {
  for (const auto& faixa : kItensListaServico)
    if (AItem >= faixa.primeiro && AItem <= faixa.ultimo) return true;
  return false;
}

bool ModeloNFReferenciadaValido(int AModelo, double AVersao) {
  if (AVersao < 4.00) return AModelo == 1;
  return AModelo == 1 || AModelo == 2;
}

bool NumeroREValido(std::string_view ANumero) {
  // Both "not informed" forms are accepted before the year test, which twelve zeros would
  // otherwise have to pass.
  if (ANumero.empty() || ANumero == "000000000000") return true;
  if (ANumero.size() != 12 || !SoDigitos(ANumero)) return false;
  const int yy = AnoCorrente2Digitos();
  const int ano = DecimalOuErro(ANumero.substr(0, 2));
  const int sufixo = DecimalOuErro(ANumero.substr(9, 3));
  // With 26 as the current year, 251234567001 passes: year 25, suffix 1. The seven digits between
  // year and suffix are not judged.
  return ano >= yy - 1 && ano <= yy + 1 && sufixo >= 1 && sufixo <= 999;
}

bool NumeroDrawbackValido(std::string_view ANumero) {
  std::string n = vero::foundation::OnlyNumber(ANumero);
  // Drops the century of a four-digit year, so 20250012345 becomes 250012345 and both lengths
  // start with a two-digit year.
  if (n.size() == 11) n = n.substr(2);
  if (n.size() != 9) return false;
  const int yy = AnoCorrente2Digitos();
  const int ano = DecimalOuErro(n.substr(0, 2));
  if (ano < yy - 2 || ano > yy + 2) return false;
  return n.substr(8, 1) == vero::foundation::Modulo11(n.substr(0, 8), 2, 9);
}

bool NumeroRECOPIValido(std::string_view ANumero) {
  const std::string n = vero::foundation::OnlyNumber(ANumero);
  if (n.size() != 20) return false;
  // The second check digit is calculated over nineteen digits, the first check digit among them,
  // so the two cannot be checked independently.
  return n.substr(18, 1) == vero::foundation::Modulo11(n.substr(0, 18), 1, 18) &&
         n.substr(19, 1) == vero::foundation::Modulo11(n.substr(0, 19), 1, 19);
}

bool NVEValida(std::string_view ANVE) {
  if (ANVE.size() != 6) return false;
  // Compares plain ASCII ranges, so accented letters are refused whatever the locale; both cases
  // are accepted.
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return letra(ANVE[0]) && letra(ANVE[1]) && SoDigitos(ANVE.substr(2));
}

bool DigitoMod11NoveValido(std::string_view ATexto) {
  // Nine digits guarantee nine characters for the indexing below. The sum reads the text as given,
  // so a separator among the first nine characters raises the conversion error.
  if (vero::foundation::OnlyNumber(ATexto).size() < 9) return false;
  int soma = 0;
  for (size_t i = 0; i < 8; ++i) soma += DigitoOuErro(ATexto[i]) * static_cast<int>(9 - i);
  // For 12345678 the sum is 156, the remainder 2 and the digit 9, so 123456789 passes. Results of
  // 10 and 11 become 0 on the next line.
  int valor = 11 - soma % 11;
  if (valor > 9) valor = 0;
  return valor == DigitoOuErro(ATexto[8]);
}

std::string FormatarNumeroDocumento(std::string_view ANumero) {
  const std::string n = vero::foundation::Poem_Zeros(ANumero, 9);
  // The slices count on nine positions: 000001234 gives 000.001.234.
  return n.substr(0, 3) + "." + n.substr(3, 3) + "." + n.substr(6, 3);
}

std::string CompletarCodigo3Digitos(bool ACorrigir, std::string_view ACodigo) {
  std::string codigo = vero::rtl::Trim(ACodigo);
  // "7" becomes "007" and "45" becomes "045"; an empty text, three or more digits and anything
  // with a letter stay as they are.
  if (ACorrigir && SoDigitos(codigo)) {
    if (codigo.size() == 1)
      codigo = "00" + codigo;
    else if (codigo.size() == 2)
      codigo = "0" + codigo;
  }
  return codigo;
}

void RegistrarFabricaTabelaIBGE(TFabricaTabelaIBGE AFabrica) {
  // Frees the old table before its factory is replaced, so a reference obtained earlier from
  // ObterIBGECompartilhado must not be used after this call. The next look-up makes a table with
  // the new factory.
  TabelaCompartilhada().reset();
  FabricaTabela() = std::move(AFabrica);
}

ITabelaIBGE& ObterIBGECompartilhado(std::string_view APasta) {
  auto& tabela = TabelaCompartilhada();
  if (!tabela) {
    if (!FabricaTabela()) throw EVozuDFeException("Tabela de municípios do IBGE não disponível");
    tabela = FabricaTabela()();
    // A factory that answers null leaves the shared pointer empty, so the next call tries again.
    if (!tabela) throw EVozuDFeException("Tabela de municípios do IBGE não disponível");
  }
  // Keeps the table's own file name and replaces only the folder. This happens on every call, so
  // the folder of an earlier look-up does not linger.
  std::string nome = vero::rtl::ExtractFileName(tabela->CacheArquivo());
  if (nome.empty()) nome = "VozuIBGE.txt";
  const std::string pasta = APasta.empty() ? vero::foundation::ApplicationPath()
                                           : vero::rtl::IncludeTrailingPathDelimiter(APasta);
  tabela->SetCacheArquivo(pasta + nome);
  return *tabela;
}

std::string ObterNomeMunicipio(int ACodigo, std::string& AUF, std::string_view APasta) {
  // Cleared first, so every early return leaves no State from an earlier call in the caller's
  // variable.
  AUF.clear();
  const std::string s = std::to_string(ACodigo);
  // Rejects a code without a State's prefix before the table is made or searched; a negative
  // number fails here through its sign.
  if (s.size() < 2 || !SoDigitos(s.substr(0, 2)) || !CodigoUFValido(DecimalOuErro(s.substr(0, 2)))) return "";
  ITabelaIBGE& tabela = ObterIBGECompartilhado(APasta);
  if (tabela.BuscarPorCodigo(ACodigo) <= 0 || tabela.Cidades().empty()) return "";
  AUF = tabela.Cidades().front().UF;
  return tabela.Cidades().front().Municipio;
}

int ObterCodigoMunicipio(std::string_view AMunicipio, std::string_view AUF, std::string_view APasta) {
  ITabelaIBGE& tabela = ObterIBGECompartilhado(APasta);
  // The search is not exact and the first city found wins. The errors the table raises for an
  // empty name or unknown State pass through to the caller.
  if (tabela.BuscarPorNome(std::string(AMunicipio), std::string(AUF), false) <= 0 || tabela.Cidades().empty())
    return 0;
  return tabela.Cidades().front().CodMunicipio;
}

int ObterCodigoUF(std::string_view AUF, std::string_view APasta) {
  const int codigo = ObterIBGECompartilhado(APasta).UFToCodUF(std::string(AUF));
  return codigo < 0 ? 0 : codigo;
}

}  // namespace vero::documents
