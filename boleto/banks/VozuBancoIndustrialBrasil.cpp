/*
 * Turns titles into bank 604's free field, printed number and CNAB 400 remittance records, and
 * reads a CNAB 400 return back into titles. Column tables hold the bank's differences from the
 * standard records, and the layout functions join the two. DigitoNossoNumero feeds the free field,
 * the printed number and the detail record alike. In a remittance the header must enter the list
 * first, because later records take their sequence number from the list's size. A return is
 * checked for bank and assignor before its titles replace those held.
 */
#include "boleto/banks/VozuBancoIndustrialBrasil.h"

#include <cmath>

#include "boleto/banks/VozuBancoRegistros400.h"
#include "boleto/banks/tabelas/VozuBancoIndustrialBrasilOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// Start columns count from 1, so Banco fills 77 to 79, the same columns ProcessarRetorno400 checks
// in a return header. The fixed "604" must stay equal to Numero in the constructor.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "604"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BCO INDUSTRIAL"}),
};
// The layout is built from the standard header and the list above on the first call; later calls
// reuse the static.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Industrial do Brasil", R::Header400, kDifHeader400};
  return t;
}

// Entries with a fixed text (Banco, AgenciaCobradora, Instrucao2, Zero) are not passed by
// MontarDetalheRemessa400, so this table is where their content comes from. Neighbours touch:
// Multa takes 91 to 103 and TemMulta starts at 104, so a wider field would run into the next one.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFInscricao", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 73, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"Multa", 91, 13, F::Numero}),
    IncluirCampo({"TemMulta", 104, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "604"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero, "00"}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Industrial do Brasil", R::Detalhe400, kDifDetalhe400};
  return t;
}

// Motivos moves to 378 with six characters, read by ProcessarRetorno400 as three codes of two. It
// ends at 383, clear of DataCredito, which starts at 386.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Texto}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
    TrocarCampo({"DataCredito", 386, 6, F::Data}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 378, 6, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Industrial do Brasil", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Trailer400 is not named here and keeps its default; the class does not override the trailer
// method either.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Maps the short carteira codes to the three digits of the free field: "4" gives "110" and "6"
// gives "121". Other values pass unchanged, so "110" and "121" can also be stored directly.
std::string CarteiraCampoLivre(const std::string& carteira) {
  if (carteira == "D" || carteira == "4") return "110";
  if (carteira == "6") return "121";
  return carteira;
}

// The reverse of the mapping above, for the one-digit detail field: 110 gives "4" and 121 gives
// "6". Comparing as numbers lets "004" match 4; a code outside the two pairs gives "0".
std::string CodigoCarteiraDetalhe(const std::string& carteira) {
  const int codigo = vero::rtl::StrToIntDef(carteira, 0);
  if (codigo == 4 || codigo == 110) return "4";
  if (codigo == 6 || codigo == 121) return "6";
  return "0";
}

// Matches the abbreviation exactly, case included. A kind missing from the table is returned as it
// came, so a title that already stores "01" keeps it.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"},  {"RC", "05"},
      {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
  };
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return especie;
}

// The kind of document a return code stands for; other codes keep the title's.
const char* EspecieDoCodigo(int codigo) {
  // Codes missing here give null, and the caller must test for it before assigning, since a
  // std::string cannot be built from a null pointer.
  switch (codigo) {
    case 1: return "DM";
    case 2: return "NP";
    case 3: return "CH";
    case 4: return "LC";
    case 5: return "RC";
    case 8: return "AS";
    case 12: return "DS";
    case 31: return "CC";
    case 99: return "OUT";
    default: return nullptr;
  }
}

// Only the street loses its accents here. Both separating spaces are written even when the number
// or complement is empty, so the text may end in blanks.
std::string Endereco(const std::string& logradouro, const std::string& numero, const std::string& complemento) {
  return TiraAcentos(logradouro) + " " + numero + " " + complemento;
}
}  // namespace

// The caller owns the new object; the owner pointer is only handed on to the base class.
std::unique_ptr<TVozuBancoClass> CriarBancoIndustrialBrasil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoIndustrialBrasil>(owner);
}

// TamanhoMaximoNossoNum sets the padding in DigitoNossoNumero and the columns cut from a return
// line, while ComporCampoLivre and FormataNossoNumero write the 10 out themselves. A change of
// width must reach all four, and the layout tables too.
TVozuBancoIndustrialBrasil::TVozuBancoIndustrialBrasil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 604;
  Digito = 1;
  Nome = "BCO INDUSTRIAL";
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 3;
}

std::string TVozuBancoIndustrialBrasil::DefineLocalPagamento() { return "Pagavel em qualquer banco até o vencimento."; }

// The parts are 4 + 3 + 7 + 10 + 1 = 25 positions, the length of a boleto's free field. Branch 12,
// carteira 4, operation 345 and number 678 give 0012, 110, 0000345 and 0000000678, followed by the
// check digit.
std::string TVozuBancoIndustrialBrasil::ComporCampoLivre(TVozuTitulo* titulo) {
  return PadLeft(Cedente()->Agencia(), 4, '0') + PadLeft(CarteiraCampoLivre(titulo->Carteira()), 3, '0') +
         PadLeft(Cedente()->Operacao, 7, '0') + PadLeft(titulo->GetNossoNumero(), 10, '0') + DigitoNossoNumero(titulo);
}

// Modulo 10 over branch, carteira and number as stored; the calculator is
// not reset first, so only the weights and the rule change.
std::string TVozuBancoIndustrialBrasil::DigitoNossoNumero(TVozuTitulo* titulo) {
  // The calculator is held by reference and keeps its settings between calls, so the rule, both
  // weights and the document are all set before Calcular runs.
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  // The number is padded but branch and carteira are not: "0001", "110" and "25" give
  // "00011100000000025". Padding changes which digits the weights fall on, so the same width has
  // to be used wherever this digit is checked.
  calc.Documento =
      Cedente()->Agencia() + titulo->Carteira() + PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// A type without a row in the bank's table gets the general text, never an empty one.
std::string TVozuBancoIndustrialBrasil::DescricaoTipoOcorrencia(T tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(kRetornoIndustrialBrasil, tipo);
  return o != nullptr ? std::string(o->Texto) : "Outras ocorrências";
}

// Code 0, which ProcessarRetorno400 passes for an unreadable field, goes through the same lookup;
// a code without a row gives toTipoOcorrenciaNenhum.
T TVozuBancoIndustrialBrasil::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRetornoIndustrialBrasil, codigo);
  return o != nullptr ? o->Tipo : T::toTipoOcorrenciaNenhum;
}

// Two misses are told apart. A type that carries no reasons gives an empty text, while an unknown
// code under a type that does gives the padded code, so "7" becomes "07 - Outros motivos".
std::string TVozuBancoIndustrialBrasil::DescricaoMotivoRejeicaoTexto(T tipo, const std::string& motivo) {
  if (!TipoTemMotivos(kMotivosIndustrialBrasil, tipo)) return {};
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosIndustrialBrasil, tipo, motivo);
  return m != nullptr ? std::string(m->Texto) : PadLeft(motivo, 2, '0') + " - Outros motivos";
}

// Only the three-digit carteiras are printed; a title whose carteira reads "4" or "6" raises here,
// although the free field accepts it. Branch 0001 with digit 9, carteira 110 and number 25 print
// as 00019/110/0000000025- and the check digit.
std::string TVozuBancoIndustrialBrasil::FormataNossoNumero(TVozuTitulo* titulo) {
  if (titulo->Carteira() != "121" && titulo->Carteira() != "110")
    throw vero::rtl::Exception("Carteira Inválida.\r\nUtilize \"121 ou 110\"");
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + titulo->Carteira() + "/" + PadLeft(titulo->GetNossoNumero(), 10, '0') +
         "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoIndustrialBrasil::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->CodigoCedente;
}

// The remittance number is ignored, as this header has no field for it among the bank's own. The
// record has to be the list's first: with it in place the first detail computes sequence 1 + 1 =
// 2.
void TVozuBancoIndustrialBrasil::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

// Appends one detail for the title, then its guarantor record if there is one, then the invoice
// records. The fine and protest values are worked out first because several fields depend on each
// of them.
void TVozuBancoIndustrialBrasil::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  std::string tipoInscricao, inscricao;
  // A guarantor with a document number takes the assignor's place in the inscription fields, under
  // codes 03 and 04 instead of 01 and 02. The same test decides in MontarRegistroSacadorAvalista
  // whether a guarantor record follows, so the two must change together.
  if (!a->CNPJCPF.empty()) {
    tipoInscricao = a->Pessoa == TVozuPessoa::pFisica ? "03" : "04";
    inscricao = a->CNPJCPF;
  } else {
    tipoInscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
    inscricao = c->CNPJCPF();
  }
  std::string codigoMulta = "0";
  int64_t multa = 0;
  // With code 1 the percentage is turned into an amount in cents: 2 percent of 150.00 is 2 * 150 =
  // 300, or 3.00, as dividing by 100 and converting to cents cancel out.
  if (titulo->MultaValorFixo) {
    codigoMulta = "1";
    multa = static_cast<int64_t>(std::nearbyint(titulo->PercentualMulta * titulo->ValorDocumento().ToDouble()));
  } else if (titulo->PercentualMulta > 0) {
    // With code 2 the rate itself goes out with four decimals, so 2 percent is written as 20000.
    // Without a fine both the code and the value stay zero.
    codigoMulta = "2";
    multa = static_cast<int64_t>(std::nearbyint(titulo->PercentualMulta * 10000));
  }
  // An explicit number of days wins; the protest date is used only when that number is zero. The
  // result also picks Instrucao1: "00" with a positive count, "10" without, and a negative count
  // is written as 0.
  int64_t diasProtesto = titulo->DiasDeProtesto();
  if (diasProtesto == 0 && titulo->DataProtesto() > 0)
    diasProtesto = DistanciaDias(titulo->Vencimento(), titulo->DataProtesto());
  // The sequence is computed from the list's size before this record is added, so it is the
  // record's own place counted from 1.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", tipoInscricao},
          {"CNPJCPFInscricao", OnlyCPFCNPJAlphaNum(inscricao)},
          {"CodigoCedente", c->CodigoCedente},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"CodigoMulta", codigoMulta},
          {"Multa", multa},
          {"TemMulta", multa > 0 ? "01" : "00"},
          {"Carteira", CodigoCarteiraDetalhe(titulo->Carteira())},
          {"Ocorrencia", CodigoRemessaDoTipo(kCodigosDetalheIndustrialBrasil, titulo->OcorrenciaOriginal()->Tipo,
                                             false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", diasProtesto > 0 ? "00" : "10"},
          {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", Endereco(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", TiraAcentos(s->Bairro)},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, '0')},
          {"CidadeSacado", TiraAcentos(s->Cidade)},
          {"UFSacado", TiraAcentos(s->UF)},
          // Right-aligned, accents kept.
          {"NomeAvalista", PadLeft(a->NomeAvalista, 30)},
          {"DiasProtesto", diasProtesto > 0 ? diasProtesto : 0},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // Runs after the detail is in the list, so the guarantor record takes the next sequence number.
  // The invoice call comes last and hands over 80 leading characters: 15 blanks and 65 zeros.
  MontarRegistroSacadorAvalista(titulo, remessa);
  // Invoice records go as built, not upper-cased.
  MontarRegistrosNFe400(titulo, std::string(15, ' ') + std::string(65, '0'), remessa);
}

void TVozuBancoIndustrialBrasil::MontarRegistroSacadorAvalista(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  // Without a document number nothing is added, so the following record takes the sequence number
  // this one would have had.
  if (a->CNPJCPF.empty()) return;
  // The guarantor's name is not passed here; it travels in NomeAvalista of the title's detail
  // record.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      SacadorAvalista400(), 400,
      {
          {"TipoAvalista", a->Pessoa == TVozuPessoa::pFisica ? "03" : "04"},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"EnderecoAvalista", Endereco(a->Logradouro, a->Numero, a->Complemento)},
          {"BairroAvalista", TiraAcentos(a->Bairro)},
          {"CEPAvalista", OnlyNumber(a->CEP)},
          {"CidadeAvalista", TiraAcentos(a->Cidade)},
          {"UFAvalista", TiraAcentos(a->UF)},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoIndustrialBrasil::MontarDetalheRemessa240(TVozuTitulo*) {
  // The message is built from Nome, so it follows the name set in the constructor.
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// Checks the bank in the header and the assignor in the second line, then builds one title from
// each type 1 line. Fewer than two lines raise an out-of-range error from at().
void TVozuBancoIndustrialBrasil::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  // The default of -1 makes an unreadable bank number fail the comparison instead of passing as
  // some valid value.
  if (vero::rtl::StrToIntDef(CampoLinha(l0, 77, 79), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = DataRetornoCNAB(l0, 95);
  const std::string& l1 = retorno.at(1);
  const TLayoutCNAB d = DetalheRetorno400();
  const std::string codigo = LerCampoCNAB(d, "CodigoCedente", l1);
  // When the assignor is to be taken from the file, its code is stored before the comparison
  // below, which then holds by itself. Otherwise the code already configured must match, blanks at
  // the ends aside.
  if (boleto->LeCedenteRetorno) {
    c->Nome = vero::rtl::Trim(TextoRetornoCNAB(CampoLinha(l0, 47, 76)));
    c->SetCNPJCPF(vero::rtl::Trim(CampoLinha(l1, 4, 17)));
    c->CodigoCedente = vero::rtl::Trim(codigo);
  }
  if (vero::rtl::Trim(codigo) != vero::rtl::Trim(c->CodigoCedente))
    throw vero::rtl::Exception(vero::rtl::Format("O Código de cedente do arquivo %s não é o mesmo do componente %s.",
                                                 {codigo, c->CodigoCedente}));
  // Set whether or not the assignor is read from the file. Only 01 gives a natural person; other
  // or unreadable codes give a company.
  c->SetTipoInscricao(vero::rtl::StrToIntDef(CampoLinha(l1, 2, 3), 0) == 1 ? TVozuPessoaCedente::pFisica
                                                                             : TVozuPessoaCedente::pJuridica);
  // Cleared only after the checks, so a file refused by them leaves the titles already loaded in
  // place.
  boleto->ListadeBoletos()->Clear();

  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // Skips the header and the last line: of five lines, indexes 1 to 3 are read. Writing i + 1 <
  // size() avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    // With a width of 10 this takes columns 63 to 72; the check digit is not part of the stored
    // number.
    titulo->SetNossoNumero(CampoLinha(linha, 63, 62 + TamanhoMaximoNossoNum));
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    // A position that is no digit stops the read, as the bank's files never hold one.
    switch (vero::rtl::StrToInt(LerCampoCNAB(d, "CaracTitulo", linha))) {
      case 1: titulo->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      case 2: titulo->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
      case 3: titulo->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
      case 4: titulo->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
      default: break;
    }
    const T tipo = TipoOcorrenciaDoCodigo(vero::rtl::StrToIntDef(LerCampoCNAB(d, "Ocorrencia", linha), 0));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    // A blank or all-zero date means none was sent, and the title keeps the due date it was
    // created with. DataCredito below follows the same rule.
    if (vero::rtl::StrToIntDef(LerCampoCNAB(d, "Vencimento", linha), 0) != 0)
      titulo->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    // The default of -1 matches no kind, so an unreadable field leaves EspecieDoc alone.
    if (const char* especie = EspecieDoCodigo(vero::rtl::StrToIntDef(LerCampoCNAB(d, "EspecieDoc", linha), -1)))
      titulo->EspecieDoc = especie;
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    // This field is a double, so the cents are divided here: 150 becomes 1.50.
    titulo->ValorMoraJuros = static_cast<double>(NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha))) / 100.0;
    if (vero::rtl::StrToIntDef(LerCampoCNAB(d, "DataCredito", linha), 0) != 0)
      titulo->DataCredito = LerDataCNAB(d, "DataCredito", linha);
    // For other occurrence types the reason columns are not looked at and both reason lists stay
    // as they were.
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada ||
        tipo == T::toRetornoRegistroRecusado) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha);
      // Takes the pairs at offsets 0, 2 and 4 and drops "00": "030800" yields "03" and "08". Code
      // and text are appended together, so equal indexes in the two lists belong to the same
      // reason.
      for (size_t m = 0; m < 6; m += 2) {
        const std::string motivo = motivos.substr(m, 2);
        if (motivo == "00") continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, motivo));
      }
    }
  }
}

}  // namespace vero::boleto
