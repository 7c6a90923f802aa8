/*
 * Builds one key from the assignor and the title and reuses it: whole as the barcode's free field,
 * and its last 12 characters as the nosso número that is printed and sent. MontarChave is the
 * source of both, so a change there shows in the two places at once. Remittances are written from
 * the field tables below, a short header and then one detail per title. Returns are read through a
 * third table, once the first line has shown that the file is a return. The constructor registers
 * the tables with the base class.
 */
#include "boleto/banks/VozuBancoBRB.h"

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// The bank's own header: 39 characters, not a CNAB 400 record.
constexpr TCampoCNAB kHeader400[] = {
    {"Identificacao", 1, 6, F::Texto, "DCB001"},
    {"Versao", 7, 3, F::Numero},
    {"Agencia", 10, 3, F::Numero},
    {"Conta", 13, 6, F::Numero},
    {"ContaDigito", 19, 1, F::Numero},
    {"DataGeracao", 20, 8, F::Texto},
    {"HoraGeracao", 28, 6, F::Texto},
    {"QtdeRegistros", 34, 6, F::Numero},
};
// The last header field starts at 34 and is 6 wide, so the record ends at 39. A field added after
// it needs this length raised too.
constexpr int kTamanhoHeader400 = 39;

// The detail is the bank's own form of 400 characters: no field of the
// standard detail sits where the standard has it.
constexpr TCampoCNAB kDetalhe400[] = {
    {"Identificacao", 1, 2, F::Texto, "01"},
    {"Agencia", 3, 3, F::Numero},
    {"Conta", 6, 6, F::Numero},
    {"ContaDigito", 12, 1, F::Numero},
    {"CNPJCPFSacado", 13, 14, F::Texto},
    {"NomeSacado", 27, 35, F::Texto},
    {"EnderecoSacado", 62, 35, F::Texto},
    {"CidadeSacado", 97, 15, F::Texto},
    {"UFSacado", 112, 2, F::Texto},
    {"CEPSacado", 114, 8, F::Texto},
    {"TipoSacado", 122, 1, F::Texto},
    {"SeuNumero", 123, 13, F::Texto},
    {"Modalidade", 136, 1, F::Texto},
    {"DataDocumento", 137, 8, F::Data},
    {"EspecieDoc", 145, 2, F::Texto},
    {"Zero147", 147, 1, F::Numero, "0"},
    {"Zero148", 148, 1, F::Numero, "0"},
    {"Fixo149", 149, 2, F::Numero, "02"},
    {"Banco", 151, 3, F::Numero, "070"},
    {"Convenio", 154, 4, F::Texto},
    {"", 158, 30, F::Texto},
    {"Vencimento", 188, 8, F::Data},
    {"ValorDocumento", 196, 14, F::Centavos},
    {"NossoNumero", 210, 12, F::Numero},
    {"CodigoMora", 222, 2, F::Numero},
    {"ValorMoraJuros", 224, 14, F::Numero},
    {"ValorAbatimento", 238, 14, F::Centavos},
    {"CodigoDesconto", 252, 2, F::Numero},
    {"DataDesconto", 254, 8, F::Numero},
    {"ValorDesconto", 262, 14, F::Centavos},
    {"Instrucao1", 276, 2, F::Texto},
    {"DiasInstrucao1", 278, 2, F::Numero},
    {"Instrucao2", 280, 2, F::Texto},
    {"DiasInstrucao2", 282, 2, F::Numero},
    {"PercentualMulta", 284, 5, F::Numero},
    {"NomeCedente", 289, 40, F::Texto},
    {"", 329, 72, F::Texto},
};

// The return detail, read by name.
constexpr TCampoCNAB kRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"", 2, 69, F::Texto},
    {"NossoNumero", 71, 12, F::Texto},
    {"", 83, 10, F::Texto},
    {"SeuNumero", 93, 13, F::Texto},
    {"", 106, 3, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 8, F::Data},
    {"", 119, 10, F::Texto},
    {"NumeroDocumento", 129, 12, F::Texto},
    {"", 141, 8, F::Texto},
    {"Vencimento", 149, 8, F::Data},
    {"ValorDocumento", 157, 13, F::Centavos},
    {"", 170, 10, F::Texto},
    {"ValorDespesaCobranca", 180, 13, F::Centavos},
    {"", 193, 13, F::Texto},
    {"ValorMoraJuros", 206, 13, F::Centavos},
    {"ValorIOF", 219, 13, F::Centavos},
    {"ValorAbatimento", 232, 13, F::Centavos},
    {"ValorDesconto", 245, 13, F::Centavos},
    {"ValorRecebido", 258, 13, F::Centavos},
    {"", 271, 13, F::Texto},
    {"ValorOutrosCreditos", 284, 13, F::Centavos},
    {"", 297, 3, F::Texto},
    {"DataBaixa", 300, 8, F::Data},
    {"", 308, 93, F::Texto},
};

// Return codes read back; BRB writes none, so every row reads only and a
// kind has no code or text of its own.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {0, T::toRetornoBaixadoPorDevolucao, "", TSentidoOcorrenciaCNAB::Leitura},
    {2, T::toRetornoRegistroConfirmado, "", TSentidoOcorrenciaCNAB::Leitura},
    {5, T::toRetornoLiquidadoSemRegistro, "", TSentidoOcorrenciaCNAB::Leitura},
    {6, T::toRetornoLiquidado, "", TSentidoOcorrenciaCNAB::Leitura},
    {9, T::toRetornoLiquidado, "", TSentidoOcorrenciaCNAB::Leitura},
};
// Only the shared return table is filled. Codes 6 and 9 both read as toRetornoLiquidado, so the
// kind alone does not tell which of the two the bank sent.
constexpr TOcorrenciasBanco kOcorrenciasBRB{.RetornoComum = kRetorno};

// The table is static because the function hands out a reference that must outlive the call. The
// header is not listed in it: MontarHeaderRemessa400 uses kHeader400 directly, with its own
// length.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Detalhe400 = &TVozuBancoBRB::LayoutDetalhe400BRB,
      .Retorno400 = &TVozuBancoBRB::LayoutRetorno400BRB,
  };
  return kLayouts;
}

// Punctuation goes before the padding, so that it does not use up width: "12.345" at width 6
// becomes "012345".
std::string DigitosZeros(const std::string& texto, int largura) { return PadLeft(OnlyNumber(texto), largura, '0'); }

std::string KindDocumento(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "21"}, {"NP", "22"}, {"RC", "25"}, {"DP", "31"},
  };
  // The comparison ignores case but is otherwise exact, so "dm" gives "21", while a code with a
  // stray space falls through to "39".
  const std::string e = vero::rtl::UpperCase(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (e == sigla) return std::string(codigo);
  return "39";
}

// A ddmmyyyy field as a date; one that is no date reads as 0.
TDateTime DataRetorno(const std::string& campo) {
  // The slashes are added so that the text fits the mask: "31122099" is read as "31/12/2099". The
  // field needs at least 4 characters, since substr throws when its start lies past the end.
  return TextoParaDataHoraDef(campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4, 4), 0, "DD/MM/YYYY");
}
}  // namespace

TLayoutCNAB TVozuBancoBRB::LayoutHeader400BRB() { return kHeader400; }
TLayoutCNAB TVozuBancoBRB::LayoutDetalhe400BRB() { return kDetalhe400; }
TLayoutCNAB TVozuBancoBRB::LayoutRetorno400BRB() { return kRetorno400; }

std::unique_ptr<TVozuBancoClass> CriarBancoBRB(TVozuBanco* owner) { return std::make_unique<TVozuBancoBRB>(owner); }

TVozuBancoBRB::TVozuBancoBRB(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBRB);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 1;
  Nome = "BRB";
  // Kept as a number, so the leading zero is lost here; MontarChave restores it by padding to
  // three digits, "070".
  Numero = 70;
  TamanhoMaximoNossoNum = 12;
  TamanhoAgencia = 3;
  TamanhoConta = 6;
  TamanhoCarteira = 3;
  // Goes into the header's Versao field, positions 7 to 9.
  LayoutVersaoArquivo = 75;
}

// The first digit is a modulo-10 digit over the text, the second a modulo-11 digit over the text
// plus the first. For "12", the products 2x2 and 1x1 sum to 5, so the first digit is 5; then "125"
// gives 5x2 + 2x3 + 1x4 = 20, remainder 9, and the second digit is 2, for a result of "52".
// Characters are turned into numbers by subtracting '0', so the text must hold digits only.
std::string TVozuBancoBRB::CalcularDigitosChave(const std::string& texto) {
  const std::string t = texto.substr(0, std::min<size_t>(texto.size(), 23));
  int soma = 0, peso = 2;
  for (auto it = t.rbegin(); it != t.rend(); ++it) {
    int produto = (*it - '0') * peso;
    // Taking 9 from a two-digit product equals adding its digits: 7x2 = 14 becomes 5, as 1 + 4
    // does.
    if (produto > 9) produto -= 9;
    soma += produto;
    peso = peso == 2 ? 1 : 2;
  }
  int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;
  // A remainder of 1 would call for a second digit of 10, which has no single character, so the
  // first digit is raised and the sum taken again. For "16" the first digit is 6 and "166" sums to
  // 34, remainder 1; with 7, "167" sums to 36, remainder 3, and the result is "78". The loop
  // cannot run on: the raise moves the remainder from 1 to 3, or to 5 when 9 wraps to 0, and both
  // end it.
  for (;;) {
    const std::string s = t + std::to_string(d1);
    int soma11 = 0;
    peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
      soma11 += (*it - '0') * peso;
      peso = peso == 7 ? 2 : peso + 1;
    }
    const int resto = soma11 % 11;
    if (resto == 0) return std::to_string(d1) + "0";
    if (resto != 1) return std::to_string(d1) + std::to_string(11 - resto);
    d1 = (d1 + 1) % 10;
  }
}

std::string TVozuBancoBRB::MontarChave(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string modalidade = Trim(c->Modalidade);
  // A blank modalidade stops the title here, because padding would otherwise put a space in the
  // key, where the digit calculation expects a number.
  if (modalidade.empty()) throw vero::rtl::Exception("Campo Modalidade não informado, impossivel continuar.");
  // The sequence without its leading zeros, as a 32-bit number reads it.
  const std::string sequencia = std::to_string(vero::rtl::StrToInt(titulo->GetNossoNumero()));
  // The parts must come to 23 characters: 3 zeros, 3 of branch, 6 of account, 1 account digit, 1
  // of modalidade, 6 of sequence and 3 of bank number. CalcularDigitosChave reads no further than
  // that, and FormataNossoNumero cuts the key by position, so no width here can change alone.
  const std::string chave = "000" + DigitosZeros(c->Agencia(), 3) + DigitosZeros(c->Conta(), 6) +
                            PrimeiroOuPadrao(c->ContaDigito, '0') + PadRight(modalidade, 1) +
                            PadLeft(sequencia, 6, '0') + ZerosEsquerda(Numero, 3);
  return chave + CalcularDigitosChave(chave);
}

std::string TVozuBancoBRB::ComporCampoLivre(TVozuTitulo* titulo) { return MontarChave(titulo); }

// From offset 13 the key holds modalidade, the 6-digit sequence, the bank number and the two check
// digits, 1 + 6 + 3 + 2 = 12 characters. The check digits also cover the branch and account in
// front, so the same sequence can print differently for another account.
std::string TVozuBancoBRB::FormataNossoNumero(TVozuTitulo* titulo) { return MontarChave(titulo).substr(13, 12); }

// The comma in the mask is the thousands separator, which the Brazilian settings turn into a
// point: branch 58, account 123456 and digit 7 give "000-058.123.456-7". An account that is not a
// number makes StrToFloat throw.
std::string TVozuBancoBRB::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return "000-" + PadLeft(c->Agencia(), 3, '0') + "." +
         vero::rtl::FormatFloat("000,000", vero::rtl::StrToFloat(c->Conta()),
                                vero::rtl::TFormatSettings::BrazilianPortuguese()) +
         "-" + PadLeft(c->ContaDigito, 1, '0');
}

void TVozuBancoBRB::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // Read once, so that the date and the time in the header belong to the same moment even around
  // midnight.
  const TDateTime agora = vero::rtl::Now();
  // QtdeRegistros is the number of titles in the component's list plus this header, not the number
  // of lines in remessa, so the list must be complete before the header is built.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      kHeader400, kTamanhoHeader400,
      {
          {"Versao", LayoutVersaoArquivo},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"DataGeracao", FormatarData("yyyymmdd", agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"QtdeRegistros", VidoZizave()->ListadeBoletos()->Count() + 1},
      })));
}

void TVozuBancoBRB::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string tipoSacado = "9";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "1";
  if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "2";
  // Text that is no number counts as modalidade 1. Only 1 and 2 send the number cut from the key;
  // others send twelve zeros. A blank modalidade also counts as 1 and therefore reaches
  // MontarChave, which throws.
  const int modalidade = vero::rtl::StrToIntDef(Trim(c->Modalidade), 1);
  const std::string nossoNumero =
      modalidade == 1 || modalidade == 2 ? PadLeft(FormataNossoNumero(titulo), 12, '0') : std::string(12, '0');

  // Interest and fine take the two instruction slots first; the payment
  // limit and the protest find their place after them.
  const bool juros = titulo->ValorMoraJuros > 0;
  const std::string codigoMora = juros ? "50" : "00";
  // Both instruction codes are worked out afresh and stored on the title, replacing what it held.
  // "00" marks a free slot, and the steps below test for it.
  titulo->Instrucao1 = juros ? "01" : "00";
  std::string dias1 = "00";
  titulo->Instrucao2 = titulo->PercentualMulta > 0 ? "03" : "00";
  std::string dias2 = "00";
  if (titulo->DataLimitePagto != 0) {
    // A limit equal to the due date gives code 13 with "00" days; one 10 days later gives 94 with
    // "10". It takes the first free slot, and none when interest and fine hold both.
    const std::string codigo = titulo->DataLimitePagto == titulo->Vencimento() ? "13" : "94";
    const std::string dias = Poem_Zeros(DistanciaDias(titulo->Vencimento(), titulo->DataLimitePagto), 2);
    if (titulo->Instrucao1 == "00") {
      titulo->Instrucao1 = codigo;
      dias1 = dias;
    } else if (titulo->Instrucao2 == "00") {
      titulo->Instrucao2 = codigo;
      dias2 = dias;
    }
  }
  // Protest claims the first slot and moves its occupant, with its days, to the second, replacing
  // what stood there. With interest, fine and a protest 5 days after the due date, the codes go
  // from 01 and 03 to 09 and 01, with days 05 and 00. If the first slot is free, the second stays
  // as it is. A protest date on or before the due date adds nothing.
  if (titulo->DataProtesto() != 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    // Calendar days are measured between the two dates; for other kinds of day the title's own
    // count is sent.
    const int64_t dias = titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos
                             ? DistanciaDias(titulo->DataProtesto(), titulo->Vencimento())
                             : titulo->DiasDeProtesto();
    if (Trim(titulo->Instrucao1) != "00") {
      titulo->Instrucao2 = titulo->Instrucao1;
      dias2 = dias1;
    }
    titulo->Instrucao1 = "09";
    dias1 = Poem_Zeros(dias, 2);
  }
  const bool desconto = titulo->ValorDesconto > Currency{};
  // A blank convênio falls back to "0050"; otherwise its first four characters go out, matching
  // the width of the field.
  const std::string convenio = Trim(c->Convenio).empty() ? std::string("0050") : c->Convenio.substr(0, 4);

  std::string registro = MontarRegistroCNAB(
      kDetalhe400, 400,
      {
          {"Agencia", c->Agencia()},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + ", " + s->Numero + " " + s->Complemento},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"CEPSacado", PadRight(OnlyNumber(s->CEP), 8, '0')},
          {"TipoSacado", tipoSacado},
          {"SeuNumero", titulo->SeuNumero},
          {"Modalidade", c->Modalidade},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"EspecieDoc", KindDocumento(titulo->EspecieDoc)},
          {"Convenio", convenio},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"NossoNumero", nossoNumero},
          {"CodigoMora", codigoMora},
          {"ValorMoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"CodigoDesconto", desconto ? "53" : "00"},
          {"DataDesconto", desconto ? FormatarData("ddmmyyyy", titulo->DataDesconto) : std::string("00000000")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"Instrucao1", titulo->Instrucao1},
          {"DiasInstrucao1", dias1},
          {"Instrucao2", titulo->Instrucao2},
          {"DiasInstrucao2", dias2},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"NomeCedente", c->Nome},
      });
  // The detail is raised by the locale's rules, accented letters too.
  if (VidoZizave()->RemoveAcentosArqRemessa) registro = TiraAcentos(registro);
  remessa.push_back(vero::rtl::AnsiUpperCase(registro));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoBRB::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

void TVozuBancoBRB::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  // An empty return makes at() throw before the component is touched. The word RETORNO is looked
  // for in positions 3 to 9 of the first line, in any case.
  const std::string& l0 = retorno.at(0);
  if (vero::rtl::UpperCase(CampoLinha(l0, 3, 9)) != "RETORNO")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = DataRetorno(CampoLinha(l0, 95, 102));

  // Titles already in the list are dropped only now, after the header check, so a file of another
  // kind leaves them in place.
  boleto->ListadeBoletos()->Clear();
  // The fields are looked up by name once, ahead of the loop, and each line then uses the results.
  // Renaming a row of kRetorno400 means renaming it here too.
  const TLayoutCNAB d = kRetorno400;
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(d, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(d, "ValorOutrosCreditos");
  const TCampoCNAB& cValorRecebido = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cNossoNumero = CampoExistenteCNAB(d, "NossoNumero");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cDataBaixa = CampoExistenteCNAB(d, "DataBaixa");
  // The first and last lines are left out as header and trailer, and lines in between count only
  // when they begin with 1. A file of two lines therefore yields an empty list.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cNumeroDocumento, l));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, l)));
    titulo->DataOcorrencia = DataRetorno(LerCampoCNAB(cDataOcorrencia, l));
    // A zero date means none was sent, so the title keeps the due date it was created with. The
    // same test guards DataBaixa below.
    if (LerNumeroCNAB(cVencimento, l) != 0) titulo->SetVencimento(DataRetorno(LerCampoCNAB(cVencimento, l)));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
    titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    // The title holds interest as a floating-point number, unlike the Currency amounts around it,
    // hence the conversion.
    titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    titulo->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    titulo->SetNossoNumero(LerCampoCNAB(cNossoNumero, l));
    titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    if (LerNumeroCNAB(cDataBaixa, l) != 0) titulo->DataBaixa = DataRetorno(LerCampoCNAB(cDataBaixa, l));
  }
}

}  // namespace vero::boleto
