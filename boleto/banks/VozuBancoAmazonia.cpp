/*
 * Builds CNAB 240 remittances and reads CNAB 240 and CNAB 400 returns for bank 003, and works out
 * the bank's title number, check digit and barcode free field. The record layouts are small tables
 * of differences laid over the standard CNAB records, and the constructor hands them and the
 * occurrence tables to the base class. In a remittance the header is one text, a title is one text
 * of three segments, and the trailer derives its record counts from how many texts came before it.
 * The return readers check the file against the bank and the assignor, clear the title list and
 * refill it line by line. They share TamanhoMaximoNossoNum with the number and barcode methods,
 * changing it for the length of a read. The CNAB 400 remittance methods throw.
 */
#include "boleto/banks/VozuBancoAmazonia.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoAmazoniaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Compared as text, so "001" matches while "1" or "01" does not. A match selects a 20-character
// title number filled with blanks on the right, and a free field that carries the due date.
constexpr const char* kCarteiraDistinta = "001";

// An entry gives name, first position, width, format and, where present, a fixed value: NomeBanco
// starts at 103 and is 30 wide, so it ends at 132. A field with no fixed value here, such as
// Ambiente, is filled by name from MontarHeaderRemessa240, so a rename has to be made in both
// places.
constexpr TDiferencaCNAB kDifHeaderArquivo[] = {
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANCO DA AMAZONIA"}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "090"}),
    IncluirCampo({"Ambiente", 192, 20, F::Texto}),
};
TLayoutCNAB HeaderArquivo() {
  // The static is built on the first call and lives until the program ends, so the layout handed
  // out never outlasts the table it was made from. The other layout functions that apply
  // differences follow the same pattern.
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo};
  return t;
}

// VersaoLayout is placed at 14 to 16 with a fixed "047" once VersaoLote is gone, and the credit
// date is fixed at zeros. MontarHeaderRemessa240 passes no value for either of them.
constexpr TDiferencaCNAB kDifHeaderLote[] = {
    RemoverCampo("VersaoLote"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"VersaoLayout", 14, 3, F::Numero, "047"}),
    TrocarCampo({"DataCredito", 200, 8, F::Numero, "00000000"}),
};
TLayoutCNAB HeaderLote() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote};
  return t;
}

// EmissaoBoleto covers both 61 and 62, so there is no separate DistribuicaoBoleto; the two-digit
// codes chosen in MontarDetalheRemessa240, such as "22", fill the pair. The collecting branch
// takes 101 to 105 and its digit 106, so widening one would run into the other.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("DistribuicaoBoleto"),
    TrocarCampo({"EmissaoBoleto", 61, 2, F::Numero}),
    TrocarCampo({"AgenciaCobradora", 101, 5, F::Numero}),
    TrocarCampo({"DigitoAgenciaCobradora", 106, 1, F::Texto}),
    TrocarCampo({"CodigoMora", 118, 1, F::Numero}),
    TrocarCampo({"DataMora", 119, 8, F::Data}),
    TrocarCampo({"DataDesconto", 143, 8, F::Data}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The payer's texts are right-aligned here: the values come blank-filled
// on the left and fill their fields.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("NomeAvalista"),
    TrocarCampo({"CEPSacado", 129, 8, F::Texto}),
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
    TrocarCampo({"CNPJCPFAvalista", 155, 15, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// The second and third discounts run without a gap from 18 to 65 and are fixed at zero, because
// the detail method passes values for one discount and writes it in segment P. To send more
// discounts, supply the values there and drop the fixed zeros here.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero, "00000000"}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "00000000"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    IncluirCampo({"Zero216", 216, 1, F::Numero, "0"}),
    IncluirCampo({"Zero229", 229, 1, F::Numero, "0"}),
    IncluirCampo({"Zero230", 230, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// The batch trailer is the standard record with no differences, so it needs no table of its own.
TLayoutCNAB TrailerLote() { return PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240); }

// The account count is a text field because MontarTrailerRemessa240 sends either a ready "000003"
// or six blanks, and a number field could not carry the blanks as such.
constexpr TDiferencaCNAB kDifTrailerArquivo[] = {
    TrocarCampo({"QtdeContas", 30, 6, F::Texto}),
};
TLayoutCNAB TrailerArquivo() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo};
  return t;
}

// Both views point at string literals, which live as long as the program; a view of a temporary
// string must not be put here.
struct TEspecieCodigo {
  std::string_view Especie, Codigo;
};
// Letters on the left, the code written to segment P on the right. A kind that is not listed,
// including one already turned into its code, passes through unchanged.
constexpr TEspecieCodigo kEspecies[] = {
    {"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"},
};

// Carteiras whose titles the bank numbers itself when none is given.
constexpr std::array<int, 6> kCarteirasNumeradasPeloBanco{11, 12, 15, 17, 31, 51};

// Return codes that settle the title in CNAB 400.
constexpr std::array<int, 6> kOcorrenciasLiquidacao400{5, 6, 7, 8, 15, 46};

// A number field of a return: 0 unless every character is a digit.
int NumeroEstrito(const std::string& campo) {
  // The empty text is ruled out before the digit test. "07" gives 7, while "A7", a blank pair or a
  // number too large for int gives 0, so a damaged field cannot stop a return halfway.
  return !campo.empty() && TextoSoDigitos(campo) ? vero::rtl::StrToIntDef(campo, 0) : 0;
}
}  // namespace

// Weighs the first eleven characters and returns the remainder as text, from "0" to "10". For
// "12345678901" the products are 7, 16, 27, 8, 15, 24, 35, 48, 63, 0 and 9; they add up to 252,
// and 252 modulo 11 is 10. Characters past the eleventh have no effect.
std::string CalculaRestoModulo11(std::string_view texto) {
  static constexpr std::array<int, 11> kPesos{7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  // The weight follows the position in the text, so a blank or a letter adds nothing but still
  // uses up its weight. This is why the caller's choice of filling on the left or on the right
  // changes the result.
  for (size_t i = 0; i < kPesos.size() && i < texto.size(); ++i)
    if (texto[i] >= '0' && texto[i] <= '9') soma += (texto[i] - '0') * kPesos[i];
  return std::to_string(soma % 11);
}

std::unique_ptr<TVozuBancoClass> CriarBancoAmazonia(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoAmazonia>(owner);
}

namespace {
// Unnamed namespaces in one source file are the same namespace, so this declares the function
// defined below the constructor, which needs it earlier.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// Numero is stored as 3 and written as "003" by the record builders. TamanhoMaximoNossoNum starts
// at kTamanhoNossoNumero, the same value the return readers give their restoring guard, so the two
// must stay equal.
TVozuBancoAmazonia::TVozuBancoAmazonia(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasAmazonia);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 5;
  Nome = "Banco da Amazônia";
  Numero = 3;
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoConta = 7;
  TamanhoAgencia = 3;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "123";
}

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // Designated initialisers must keep the order in which the struct declares its members, or this
  // does not compile. The CNAB 400 return layouts are not listed, since
  // ProcessarRetorno400Convenio calls their functions directly.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo,
      .HeaderLote240 = &HeaderLote,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .TrailerLote240 = &TrailerLote,
      .TrailerArquivo240 = &TrailerArquivo,
  };
  return kLayouts;
}
}  // namespace

// Any layout other than c240 gets the CNAB 400 table.
TTabelaOcorrenciasCNAB TVozuBancoAmazonia::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasAmazonia.Retorno240 : kOcorrenciasAmazonia.Retorno400;
}
// Takes no layout, so the CNAB 400 reasons are returned whichever kind of file is being handled.
TTabelaMotivosCNAB TVozuBancoAmazonia::Motivos() { return kOcorrenciasAmazonia.Motivos400; }

// Gives 20 for carteira "001", 16 for another carteira with an agreement of up to four characters,
// and 10 otherwise. The second and third parameters are ignored. An agreement of "1234" gives 16
// and one of "123456" gives 10.
int TVozuBancoAmazonia::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&,
                                                 const std::string&) {
  int tamanho = carteira == kCarteiraDistinta ? 20 : 10;
  const std::string& convenio = Cedente()->Convenio;
  // Checked even for carteira "001", whose width does not depend on the agreement. The methods
  // that go through AjustaTamanhoNossoNumero therefore throw as well when no agreement is set.
  if (convenio.empty()) throw EVidoZizave("Banco da Amazonia requer que o número do convênio seja informado.");
  if (Trim(convenio).size() <= 4 && tamanho != 20) tamanho = 16;
  return tamanho;
}

// The filling differs by carteira: blanks on the right for "001", zeros on the left for the rest.
// With an agreement of four characters, "123" becomes thirteen zeros followed by 123.
std::string TVozuBancoAmazonia::AjustaTamanhoNossoNumero(TVozuTitulo* titulo) {
  const std::string nossoNumero = titulo->GetNossoNumero();
  const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "");
  if (titulo->Carteira() == kCarteiraDistinta) return PadRight(nossoNumero, tamanho, ' ');
  return PadLeft(nossoNumero, tamanho, '0');
}

// Fills the digits up to TamanhoMaximoNossoNum and not to the width from
// CalculaTamanhoNossoNumero, so the result depends on that shared field and must not be taken
// while a return reader has it changed.
std::string TVozuBancoAmazonia::DigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string digitos = OnlyNumber(titulo->GetNossoNumero());
  const std::string base = titulo->Carteira() == kCarteiraDistinta ? PadRight(digitos, TamanhoMaximoNossoNum, ' ')
                                                                   : PadLeft(digitos, TamanhoMaximoNossoNum, '0');
  const int resto = std::stoi(CalculaRestoModulo11(base));
  // Eleven minus the remainder would give 11 or 10 for the remainders 0 and 1, which do not fit in
  // one character, so they become "0" and "X". Remainders 2 to 10 give 9 down to 1.
  if (resto == 0) return "0";
  if (resto == 1) return "X";
  return std::to_string(11 - resto);
}

std::string TVozuBancoAmazonia::FormataNossoNumero(TVozuTitulo* titulo) {
  // The digit is shown after a dot when the agreement has exactly four characters and the carteira
  // is not "001". The length is taken without trimming, so stray blanks around the agreement turn
  // the digit off.
  if (Cedente()->Convenio.size() == 4 && titulo->Carteira() != kCarteiraDistinta)
    return AjustaTamanhoNossoNumero(titulo) + "." + DigitoNossoNumero(titulo);
  return AjustaTamanhoNossoNumero(titulo);
}

// The account goes through a number to lose its leading zeros, and one that is not numeric prints
// as 0. Branch "123" with digit "4" and account "0056789" with digit "0" print as "123-4 /
// 56789-0".
std::string TVozuBancoAmazonia::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + " / " + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) +
         "-" + c->ContaDigito;
}

std::string TVozuBancoAmazonia::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  // With a three-digit branch this adds up to 3 + 1 + 7 + 6 + 8 = 25 characters: branch, its
  // digit, the last seven digits of the title number, the due date and eight zeros.
  if (titulo->Carteira() == kCarteiraDistinta) {
    // Branch and digit go as stored; a barcode that comes out of another
    // width is refused by the composition.
    return c->Agencia() + c->AgenciaDigito + vero::rtl::RightStr(OnlyNumber(titulo->GetNossoNumero()), 7) +
           FormatarData("ddmmyy", titulo->Vencimento()) + "00000000";
  }
  // Branch, digit, agreement and the closing "8" take 3 + 1 + 4 + 1 = 9 characters and the title
  // number takes TamanhoMaximoNossoNum, so a change to that size changes the width of the free
  // field.
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + PadLeft(OnlyNumber(c->AgenciaDigito), 1, '0') +
         PadLeft(OnlyNumber(c->Convenio), 4, '0') +
         PadLeft(OnlyNumber(titulo->GetNossoNumero()), TamanhoMaximoNossoNum, '0') + "8";
}

std::string TVozuBancoAmazonia::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  // A configured name is used as it stands, with no test for an existing file and no counter.
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string radical =
      JuntarCaminho(boleto->DirArqRemessa, "VAN_AMZ" + FormatarData("yyyymmdd", vero::rtl::Now()) +
                                               PadLeft(Cedente()->CodigoCedente, 10, '0') +
                                               (boleto->LayoutRemessa == TVozuLayoutRemessa::c400 ? "_CNAB400REM"
                                                                                                   : "_CNAB240REM"));
  // Past the counter's three digits a name would repeat: stop there.
  for (int contador = 1; contador <= 999; ++contador) {
    // With .001 and .002 on disk the result ends in .003. The name is not reserved: until the file
    // is written, a second call returns the same name.
    const std::string nome = radical + "." + ZerosEsquerda(contador, 3);
    if (!vero::rtl::FileExists(nome)) return nome;
  }
  throw EVidoZizave("Nenhum nome livre para o arquivo de remessa em: " + boleto->DirArqRemessa);
}

std::string TVozuBancoAmazonia::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // Read once and used for both records, so the file header and the batch header cannot show
  // different days when the call runs across midnight.
  const TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string nome = TiraAcentos(c->Nome);
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", CodigoTipoInscricao()},
          {"CNPJCPF", cnpjcpf},
          {"Convenio", OnlyNumber(c->Convenio)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NomeCedente", nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"Ambiente", VidoZizave()->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      });
  const std::string lote = MontarRegistroCNAB(HeaderLote(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"TipoInscricao", CodigoTipoInscricao()},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", OnlyNumber(c->Convenio)},
                                                  {"Agencia", OnlyNumber(c->Agencia())},
                                                  {"AgenciaDigito", FormataAgenciaDigito()},
                                                  {"Conta", c->Conta()},
                                                  {"ContaDigito", FormataContaDigito()},
                                                  {"NomeCedente", nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  // Both headers leave as a single text. MontarTrailerRemessa240 relies on this when it takes one
  // entry off the list to find the number of titles.
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Returns segments P, Q and R of one title as one text. It changes the title it is given by
// replacing EspecieDoc, and throws when a protest or write-off period is too long for its field.
std::string TVozuBancoAmazonia::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TDateTime vencimento = titulo->Vencimento();

  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // The document kind is replaced on the title itself, so a second
  // remittance writes the code again.
  for (const TEspecieCodigo& e : kEspecies)
    if (titulo->EspecieDoc == e.Especie) {
      titulo->EspecieDoc = std::string(e.Codigo);
      break;
    }
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = CodigoResponEmissao(); break;
  }

  std::string nossoNumero, digito;
  const int carteira = vero::rtl::StrToIntDef(Trim(titulo->Carteira()), 0);
  const bool numeradaPeloBanco = std::find(kCarteirasNumeradasPeloBanco.begin(), kCarteirasNumeradasPeloBanco.end(),
                                           carteira) != kCarteirasNumeradasPeloBanco.end();
  // For these carteiras a title without a number goes out with twenty zeros when the assignor does
  // not issue the slip itself. If the assignor does issue it, or a number is present, the normal
  // path below applies.
  if (numeradaPeloBanco && c->ResponEmissao != TVozuResponEmissao::tbCliEmite &&
      NumeroOuZero(titulo->GetNossoNumero()) == 0) {
    nossoNumero = std::string(20, '0');
    digito = " ";
  } else {
    nossoNumero = AjustaTamanhoNossoNumero(titulo);
    // The digit is left out for 20-character numbers and for agreements of seven characters.
    // Carteira 17 with an agreement of six characters therefore gets the digit added, and with
    // seven it goes without.
    const bool semDigito =
        CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "") == 20 || c->Convenio.size() == 7;
    if (!semDigito) digito = DigitoNossoNumero(titulo);
  }
  nossoNumero = RemoveZerosEsquerda(nossoNumero);

  const bool mora = titulo->ValorMoraJuros > 0;
  const bool desconto = titulo->ValorDesconto > Currency{};
  // A protest date on or before the due date counts as no protest, and the write-off date below is
  // treated the same way. This test has to come before DaysBetween, which gives a distance without
  // a sign and would turn an earlier date into a positive period.
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento;
  const int64_t diasProtesto = protesto ? vero::rtl::DaysBetween(titulo->DataProtesto(), vencimento) : 0;
  const bool baixa = titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento;
  const int64_t diasBaixa = baixa ? vero::rtl::DaysBetween(titulo->DataBaixa, vencimento) : 0;
  // Day counts that do not fit their fields would be cut to other counts.
  if (diasProtesto > 99)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de protesto de " + std::to_string(diasProtesto) +
                      " dias excede 99 dias");
  if (diasBaixa > 999)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de baixa de " + std::to_string(diasBaixa) +
                      " dias excede 999 dias");
  std::string codigoBaixa;
  // Code "3" needs both occurrence "31" and a write-off date after the due date. A protest with no
  // write-off gives "2". The remaining cases give "1", including a title that has both a protest
  // and a write-off under another occurrence.
  if (ocorrencia == "31" && baixa) codigoBaixa = "3";
  else if (!protesto || baixa) codigoBaixa = "1";
  else codigoBaixa = "2";

  // A title that is not in the list is treated as the first one. The index drives the record
  // numbers: index 0 gives 1, 2 and 3, and index 1 gives 4, 5 and 6, so the order of the list must
  // match the order in which the details are written.
  const int indice = std::max(VidoZizave()->ListadeBoletos()->IndexOf(titulo), 0);
  const std::string banco = ZerosEsquerda(Numero, 3);

  const std::string p = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 1},
          {"Ocorrencia", ocorrencia},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NossoNumero", PadLeft(nossoNumero + digito, 7, '0')},
          {"Carteira", std::to_string(carteira).substr(0, 1)},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoBoleto", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", c->Agencia()},
          {"DigitoAgenciaCobradora", FormataAgenciaDigito()},
          {"EspecieDoc", titulo->EspecieDoc},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", mora ? "1" : "3"},
          {"DataMora", TValorCNAB::Data(mora ? titulo->DataMoraJuros : 0)},
          {"ValorMora", mora ? std::to_string(CentesimosCNAB(titulo->ValorMoraJuros)) : std::string("0")},
          {"CodigoDesconto", desconto ? (titulo->DataDesconto > 0 ? "1" : "3") : "0"},
          {"DataDesconto", TValorCNAB::Data(desconto ? titulo->DataDesconto : 0)},
          {"ValorDesconto", desconto ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto ? (diasProtesto > 5 ? "1" : "2") : "3"},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", codigoBaixa},
          {"DiasBaixa", diasBaixa},
      });

  // Accents are removed before the filling, so the width is counted on the text that is really
  // written.
  auto direita = [](const std::string& texto, int largura) { return PadLeft(TiraAcentos(texto), largura, ' '); };
  const std::string q = MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 2},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", direita(s->NomeSacado, 40)},
          {"EnderecoSacado", direita(EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento), 40)},
          {"BairroSacado", direita(s->Bairro, 15)},
          {"CEPSacado", PadLeft(s->CEP, 8, ' ')},
          {"CidadeSacado", direita(s->Cidade, 15)},
          {"UFSacado", direita(s->UF, 2)},
      });

  // Without a fine the code, date and percentage all go out as zero values. With one, the date
  // comes from DataMoraJuros, the same field that dates the interest in segment P.
  const bool multa = titulo->PercentualMulta > 0;
  const std::string r =
      MontarRegistroCNAB(SegmentoR(), 240,
                         {
                             {"Banco", banco},
                             {"NumeroRegistro", 3 * indice + 3},
                             {"Ocorrencia", ocorrencia},
                             {"CodigoMulta", multa ? "2" : "0"},
                             {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMoraJuros : 0)},
                             {"PercentualMulta",
                              multa ? std::to_string(CentesimosCNAB(titulo->PercentualMulta)) : std::string("0")},
                         });
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

std::string TVozuBancoAmazonia::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  // Expects the header as one entry and each title as one entry, before any trailer is added. An
  // empty list counts as no titles instead of minus one.
  const int titulos = std::max(static_cast<int>(remessa.size()) - 1, 0);
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string lote =
      MontarRegistroCNAB(TrailerLote(), 240, {{"Banco", banco}, {"QtdeRegistros", 3 * titulos + 2}});
  const std::string arquivo = MontarRegistroCNAB(
      TrailerArquivo(), 240,
      {{"Banco", banco},
       {"QtdeRegistros", 3 * titulos + 4},
       {"QtdeContas", TamanhoMaximoNossoNum == 20 ? std::string("000003") : std::string(6, ' ')}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

// The three CNAB 400 remittance methods throw, so choosing that layout stops at the header instead
// of producing a partial file.
void TVozuBancoAmazonia::MontarHeaderRemessa400(int, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarTrailerRemessa400(std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}

void TVozuBancoAmazonia::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // at() throws on an empty return, before anything is changed.
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB pT = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB pU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  boleto->DataArquivo = LerDataCNAB(pH, "DataGeracao", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(pH, "CNPJCPF", l0));
  const std::string convenio = Trim(RemoveZerosEsquerda(LerCampoCNAB(pH, "Convenio", l0)));

  // Comes before the list is cleared, so a file of another assignor leaves the loaded titles in
  // place. The file date and number have already been stored by then.
  if (!boleto->LeCedenteRetorno && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
    throw EVidoZizave("CNPJ\\CPF do arquivo inválido");
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(Trim(LerCampoCNAB(pH, "Agencia", l0)));
    c->AgenciaDigito = Trim(LerCampoCNAB(pH, "AgenciaDigito", l0));
    c->SetConta(Trim(LerCampoCNAB(pH, "Conta", l0)));
    c->ContaDigito = Trim(LerCampoCNAB(pH, "ContaDigito", l0));
  }
  // Set from the file even when LeCedenteRetorno is off, unlike the fields above.
  c->SetTipoInscricao(LerNumeroCNAB(pH, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                            : TVozuPessoaCedente::pJuridica);

  boleto->ListadeBoletos()->Clear();
  // Created before the size is changed, so that kTamanhoNossoNumero is put back however the method
  // ends, an exception included. Otherwise later check digits and free fields would be built with
  // a width of 20.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = 20;

  TVozuTitulo* titulo = nullptr;
  // The first line is the header already read and the last is taken as the file trailer, so both
  // are skipped. Writing the test as i + 1 avoids the wrap-around that size() - 1 would have on an
  // empty list.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(pT, "TipoRegistro", l) != "3") continue;
    const std::string segmento = LerCampoCNAB(pT, "Segmento", l);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(pT, "SeuNumero", l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(pT, "NumeroDocumento", l));
      titulo->SetCarteira(LerCampoCNAB(pT, "Carteira", l));
      // A zeroed due date leaves the title's own value untouched instead of being read as a date.
      if (LerCampoCNAB(pT, "Vencimento", l) != "00000000") titulo->SetVencimento(LerDataCNAB(pT, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", l));
      // The field ends at 57 whatever the agreement: past it lie the
      // carteira and the document number.
      const int posicao = c->Convenio.size() == 6 ? 44 : 38;
      // With the size at 20, a start of 38 ends exactly at 57. For an agreement of six characters
      // the start is 44, which would run to 63, so the limit cuts it to 57 and fourteen characters
      // are read.
      titulo->SetNossoNumero(CampoLinha(l, posicao, std::min(posicao + TamanhoMaximoNossoNum - 1, 57)));
      titulo->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", l);
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(NumeroEstrito(LerCampoCNAB(pT, "Ocorrencia", l)));
      const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
      // Five reasons of two characters each, at 214, 216, 218, 220 and 222. Blank ones are
      // skipped, and one with no description is stored as its own description, so the two lists
      // stay equal in length and order.
      for (int de = 214; de <= 222; de += 2) {
        const std::string motivo = CampoLinha(l, de, de + 1);
        if (Trim(motivo).empty()) continue;
        const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
      }
    } else if (segmento == "U" && titulo != nullptr) {
      titulo->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(pU, "ValorIOF", l);
      titulo->ValorRecebido = LerValorCNAB(pU, "ValorPago", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", l);
      if (LerCampoCNAB(pU, "DataOcorrencia", l) != "00000000")
        titulo->DataOcorrencia = LerDataCNAB(pU, "DataOcorrencia", l);
      if (LerCampoCNAB(pU, "DataCredito", l) != "00000000") titulo->DataCredito = LerDataCNAB(pU, "DataCredito", l);
    }
  }
}

namespace {
// The 400 return of this layout: the branch, the account and the agreement
// (of six characters, or of seven further on) stand where the standard has
// the assignor's code; the credit date and the charges share the charges'
// field.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"NumeroArquivo", 101, 7, F::Numero}),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Convenio", 41, 6, F::Numero}),
    IncluirCampo({"Convenio7", 150, 7, F::Numero}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// Positions 176 to 188 are split in two: six for the credit date and seven for the charges in
// cents. Moving one of them means moving the other.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}
}  // namespace

void TVozuBancoAmazonia::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // The choice rests on the agreement held before the file is read, since the reader itself may
  // replace it with the one in the header. Six characters or fewer, an empty agreement included,
  // go to the six-character reader.
  if (Trim(Cedente()->Convenio).size() > 6)
    ProcessarRetorno400Convenio7(retorno);
  else
    ProcessarRetorno400Convenio6(retorno);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, false);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, true);
}

// Both agreement sizes share this reader; the flag selects the header field for the agreement, the
// column positions and the record types accepted.
void TVozuBancoAmazonia::ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7) {
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = convenio7 ? 20 : 11;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = HeaderRetorno400();
  const TLayoutCNAB pD = DetalheRetorno400();
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  const std::string agencia = Trim(LerCampoCNAB(pH, "Agencia", l0));
  const std::string agenciaDigito = LerCampoCNAB(pH, "AgenciaDigito", l0);
  const std::string conta = Trim(LerCampoCNAB(pH, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(pH, "ContaDigito", l0);
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string codigo = Trim(convenio7 ? LerCampoCNAB(pH, "Convenio7", l0) : LerCampoCNAB(pH, "Convenio", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));

  // Runs before the assignor is overwritten below, as the file would otherwise be compared with
  // its own data. It also comes before the list is cleared.
  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    // The agreement read from the file serves as the assignor's code too.
    c->CodigoCedente = codigo;
    c->Convenio = codigo;
  }
  boleto->ListadeBoletos()->Clear();

  // Each reader takes its fields from its own positions.
  const int seuNumero = convenio7 ? 39 : 38;
  const int motivoDe = convenio7 ? 87 : 81;
  const int nossoDe = convenio7 ? 71 : 63;
  const int nossoAte = convenio7 ? 80 : 73;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string tipoRegistro = LerCampoCNAB(pD, "TipoRegistro", l);
    // Type "1" is a title in both forms, while type "7" is accepted just for agreements of seven
    // characters. Other records are passed over without creating a title.
    if (tipoRegistro != "1" && !(convenio7 && tipoRegistro == "7")) continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(CampoLinha(l, seuNumero, seuNumero + 24));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(pD, "NumeroDocumento", l));
    const std::string campoOcorrencia = LerCampoCNAB(pD, "Ocorrencia", l);
    const int ocorrencia = static_cast<int>(NumeroOuZero(campoOcorrencia));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
    if (std::find(kOcorrenciasLiquidacao400.begin(), kOcorrenciasLiquidacao400.end(), ocorrencia) !=
        kOcorrenciasLiquidacao400.end()) {
      // The seven-character form keeps the field as written, such as "06", and the other form
      // stores the plain number, "6". Code comparing these values has to allow for both.
      titulo->CodigoLiquidacao = convenio7 ? campoOcorrencia : std::to_string(ocorrencia);
      titulo->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(tipo);
    }
    // Occurrences 2 to 10 store one reason, even a blank one, unlike the CNAB 240 reader. The
    // range overlaps the settlement codes: occurrence 6 gets both a settlement code and a reason.
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      // A reason that is no number reads as 0 rather than stopping the read.
      const std::string motivo = CampoLinha(l, motivoDe, motivoDe + 1);
      const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
    }
    titulo->DataOcorrencia = LerDataCNAB(pD, "DataOcorrencia", l);
    titulo->SetVencimento(LerDataCNAB(pD, "Vencimento", l));
    titulo->SetValorDocumento(LerValorCNAB(pD, "ValorDocumento", l));
    titulo->ValorIOF = LerValorCNAB(pD, "ValorIOF", l);
    titulo->ValorAbatimento = LerValorCNAB(pD, "ValorAbatimento", l);
    titulo->ValorDesconto = LerValorCNAB(pD, "ValorDesconto", l);
    titulo->ValorRecebido = LerValorCNAB(pD, "ValorRecebido", l);
    titulo->ValorMoraJuros = LerValorCNAB(pD, "ValorMoraJuros", l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(pD, "ValorOutrosCreditos", l);
    titulo->SetCarteira(LerCampoCNAB(pD, "Carteira", l));
    titulo->SetNossoNumero(CampoLinha(l, nossoDe, nossoAte));
    titulo->ValorDespesaCobranca = LerValorCNAB(pD, "ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = LerValorCNAB(pD, "ValorOutrasDespesas", l);
    // A zero credit date means no credit yet, so the title keeps its own value.
    if (LerNumeroCNAB(pD, "DataCredito", l) != 0) titulo->DataCredito = LerDataCNAB(pD, "DataCredito", l);
  }
}

}  // namespace vero::boleto
