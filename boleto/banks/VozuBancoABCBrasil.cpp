/*
 * Writes the remittance files and reads the return files of bank 246, in the 400- and the
 * 240-position CNAB forms. The tables at the top mostly state where a record departs from the
 * standard one; the Montar methods fill those layouts by field name, and the Processar methods
 * turn the lines of a return into titles through them. In the 240 form the methods share counters
 * and sums held on the object: the header zeroes them, each title adds to them and the trailer
 * writes them, so they have to run in that order.
 */
#include "boleto/banks/VozuBancoABCBrasil.h"

#include <cmath>

#include "boleto/banks/VozuBancoRegistros400.h"
#include "boleto/banks/tabelas/VozuBancoABCBrasilOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "documents/core/xml/CampoFixo.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "ABC Brasil";

// Positions count from 1 and the third value is the width, so this field covers columns 27 to 46.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
};
// The static is built on the first call and lives to the end of the program, so a layout handed
// out stays usable afterwards. The other layout functions with a static work the same way.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, R::Header400, kDifHeader400};
  return t;
}

// A fifth value is the constant written when the caller passes none: MontarDetalheRemessa400 gives
// nothing for AgenciaCobradora, Zero147, Instrucao2 and Zero394. Neighbouring fields must not
// overlap when one is moved or widened; BancoCobranca, AgenciaCobradora, Zero147 and EspecieDoc,
// for instance, fill 140 to 142, 143 to 146, 147 and 148 to 149.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"CEPSacado", 327, 8, F::Numero}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 73, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"ValorMulta", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"BancoCobranca", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 4, F::Numero, "0000"}),
    IncluirCampo({"Zero147", 147, 1, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero, "00"}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero394", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, R::Detalhe400, kDifDetalhe400};
  return t;
}

// Records without a standard: guarantor (5), message (2) and invoices (4).
constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "5"},
    {"", 2, 120, F::Texto},
    {"TipoInscricao", 122, 2, F::Numero},
    {"CNPJCPF", 124, 14, F::Numero},
    {"Endereco", 138, 40, F::Texto},
    {"Bairro", 178, 12, F::Texto},
    {"CEP", 190, 8, F::Numero},
    {"Cidade", 198, 15, F::Texto},
    {"UF", 213, 2, F::Texto},
    {"", 215, 180, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// One invoice group; the record is "4", three groups, blanks and its number.
constexpr TCampoCNAB kNotaFiscal[] = {
    {"NumNFe", 1, 15, F::Texto},
    {"ValorNFe", 16, 13, F::Numero},
    {"EmissaoNFe", 29, 8, F::Data},
    {"ChaveNFe", 37, 44, F::Numero},
};
// Notas takes three groups of kNotaFiscal as one text. A group is 15 + 13 + 8 + 44 = 80 columns,
// so three make 240 and end at column 241, where the blanks take over up to 394. A change to the
// group's width has to be carried into this field and into the filler MontarDetalheRemessa400 uses
// for a missing invoice.
constexpr TCampoCNAB kNotasFiscais400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "4"},
    {"Notas", 2, 240, F::Texto},
    {"", 242, 153, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// With the five branch and account fields gone, columns 53 to 72 are free for Convenio2, which
// MontarHeaderRemessa240 fills with the same agreement it writes in Convenio.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"Convenio2", 53, 20, F::Texto}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANCO ABC BRASIL"}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "040"}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{kBanco, R::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The same exchange as in the file header, one column further on: Convenio2 covers 54 to 73 here.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"Convenio2", 54, 20, F::Texto}),
    TrocarCampo({"VersaoLote", 14, 3, F::Numero, "030"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{kBanco, R::HeaderLote240, kDifHeaderLote240};
  return t;
}

// The added fields run on without a gap from 18 to 57: 20 of Convenio, 1 of Produto, 5 zeros, 3 of
// Modalidade, 10 of NossoNumero and its digit. NossoNumero is removed first and then added again
// because both its place and its width are set here; it starts at 47, where SegmentoT looks for it
// in the return.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("NossoNumero"),
    IncluirCampo({"Convenio", 18, 20, F::Texto}),
    IncluirCampo({"Produto", 38, 1, F::Numero, "5"}),
    IncluirCampo({"Zeros39", 39, 5, F::Numero, "00000"}),
    IncluirCampo({"Modalidade", 44, 3, F::Numero}),
    IncluirCampo({"NossoNumero", 47, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 57, 1, F::Texto}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{kBanco, R::SegmentoP, kDifSegmentoP};
  return t;
}

// A guarantor of no kind writes a blank.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{kBanco, R::SegmentoQ, kDifSegmentoQ};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zeros200"), RemoverCampo("Zeros208"), RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"), RemoverCampo("Zero231"),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{kBanco, R::SegmentoR, kDifSegmentoR};
  return t;
}

// A complete layout, not a list of differences, so it has to account for every column itself: the
// last filler starts at 163 and its 78 columns end at 240. Entries with an empty name are fillers
// that no caller sets. Mensagem holds two lines of 70.
constexpr TCampoCNAB kSegmentoS[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "S"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"TipoImpressao", 18, 1, F::Numero, "1"},
    {"NumeroLinha", 19, 2, F::Numero, "01"},
    {"Mensagem", 21, 140, F::Texto},
    {"TipoFonte", 161, 2, F::Numero, "01"},
    {"", 163, 78, F::Texto},
};
// The table is already whole, so it converts straight to a layout and there is nothing to combine
// or keep in a static.
TLayoutCNAB SegmentoS() { return kSegmentoS; }

// The second invoice's place is its own group; without one it is 15
// blanks and 67 zeros.
constexpr TCampoCNAB kSegmentoY52[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "Y"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"Identificacao", 18, 2, F::Numero, "52"},
    {"NumNFe1", 20, 15, F::Texto},
    {"ValorNFe1", 35, 15, F::Numero},
    {"EmissaoNFe1", 50, 8, F::Data},
    {"ChaveNFe1", 58, 44, F::Texto},
    {"NumNFe2", 102, 15, F::Texto},
    {"ValorNFe2", 117, 15, F::Numero},
    {"EmissaoNFe2", 132, 8, F::Data},
    {"ChaveNFe2", 140, 44, F::Texto},
    {"", 184, 57, F::Texto},
};

// The return's segment T: the nosso número in ten positions from 47.
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    TrocarCampo({"NossoNumero", 47, 10, F::Texto}),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
};
TLayoutCNAB SegmentoT() {
  static const TLayoutBancoCNAB t{kBanco, R::SegmentoT, kDifSegmentoT};
  return t;
}

// Motivos is six columns wide because it holds three codes of two characters, which
// ProcessarRetorno400 cuts apart. CaracTitulo sits in column 108, the same column the remittance
// detail uses for Carteira, while the return's own Carteira has three columns from 83.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Texto}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Numero}),
    TrocarCampo({"Motivos", 378, 6, F::Texto}),
    TrocarCampo({"DataCredito", 386, 6, F::Data}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, R::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

// Holds the addresses of the layout functions rather than layouts, which is what lets the table be
// constexpr while the layouts are built at run time. It is static because the constructor passes
// on a reference to it. The guarantor, invoice and Y-52 tables are not registered here; the
// methods that write those records use them directly.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoS = &SegmentoS,
      .SegmentoT = &SegmentoT,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// The zeros are counted from the format text, so this suits only formats whose letters match the
// output one for one: ddmmyyyy has eight letters and a date of 0 gives 00000000.
std::string DataOuZeros(TDateTime data, const char* formato) {
  return data != 0 ? FormatarData(formato, data) : std::string(std::string_view(formato).size(), '0');
}

// Brings the number to the ten positions that the check digit, the free field and the printed form
// rely on: 123 becomes 0000000123. All three go through here so that they agree on the same
// digits.
std::string NN10(TVozuTitulo* titulo) { return PadLeft(titulo->GetNossoNumero(), 10, '0'); }

// Both separating spaces are written even when the number or the complement is empty, so a street
// alone ends in two spaces.
std::string Endereco400(const std::string& logradouro, const std::string& numero, const std::string& complemento) {
  return TiraAcentos(logradouro + " " + numero + " " + complemento);
}

// pNenhum leaves the switch and gives an empty text, which MontarDetalheRemessa240 replaces by a
// space for the guarantor. There is no default, so a compiler can warn when a new kind of person
// is not handled.
std::string CodigoPessoa240(TVozuPessoa pessoa) {
  switch (pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    case TVozuPessoa::pOutras: return "9";
    case TVozuPessoa::pNenhum: break;
  }
  return {};
}

// The codes differ from those of Movimento240 and the two tables cannot be merged: 10 stands for
// toRemessaNaoProtestar here and for toRemessaSustarProtestoBaixarTitulo there.
std::string Movimento400(TVozuTipoOcorrencia tipo) {
  switch (tipo) {
    case T::toRemessaBaixar: return "02";
    case T::toRemessaConcederAbatimento: return "04";
    case T::toRemessaCancelarAbatimento: return "05";
    case T::toRemessaAlterarVencimento: return "06";
    case T::toRemessaProtestar: return "09";
    case T::toRemessaSustarProtesto: return "18";
    case T::toRemessaNaoProtestar: return "10";
    case T::toRemessaAlterarValorTitulo: return "47";
    default: return "01";
  }
}

// Whatever is not listed goes out as 01, so a further instruction has to be added here before it
// is sent under a code of its own.
std::string Movimento240(TVozuTipoOcorrencia tipo) {
  switch (tipo) {
    case T::toRemessaBaixar: return "02";
    case T::toRemessaConcederAbatimento: return "04";
    case T::toRemessaCancelarAbatimento: return "05";
    case T::toRemessaConcederDesconto: return "07";
    case T::toRemessaCancelarDesconto: return "08";
    case T::toRemessaAlterarVencimento: return "06";
    case T::toRemessaProtestar: return "09";
    case T::toRemessaSustarProtestoBaixarTitulo: return "10";
    case T::toRemessaSustarProtestoManterCarteira: return "11";
    case T::toRemessaRecusaAlegacaoSacado: return "30";
    default: return "01";
  }
}

// The comparison is exact, case included. A text that matches no abbreviation comes back
// unchanged, so a title that already holds a number such as 01 keeps it.
std::string Especie400(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"},
      {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
  };
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return especie;
}

// The species a CNAB 400 return names by number; others keep the title's.
std::string EspecieRetorno400(int64_t codigo) {
  static constexpr std::pair<int, std::string_view> kEspecies[] = {
      {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"},
  };
  for (const auto& [numero, sigla] : kEspecies)
    if (codigo == numero) return std::string(sigla);
  // Empty tells ProcessarRetorno400 to leave the species of the new title alone.
  return {};
}

// The two lists run in parallel, the description at an index belonging to the code at the same
// index, so both have to grow together. Adding through this function keeps them in step.
void AdicionarMotivo(TVozuTitulo* titulo, const std::string& codigo, const std::string& texto) {
  titulo->MotivoRejeicaoComando.push_back(codigo);
  titulo->DescricaoMotivoRejeicaoComando.push_back(texto);
}
}  // namespace

// The caller owns the bank returned; owner is only handed on to the base class.
std::unique_ptr<TVozuBancoClass> CriarBancoABCBrasil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoABCBrasil>(owner);
}

// Numero is more than a label: it is written into the records and compared with the bank number of
// a 400 return. Nome goes into the 400 header and into the message raised when that comparison
// fails.
TVozuBancoABCBrasil::TVozuBancoABCBrasil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasABCBrasil);
  Digito = 2;
  Nome = "ABC Brasil";
  Numero = 246;
  // The same ten as in NN10 and in the NossoNumero fields of the detail, segment P and segment T;
  // these have to change together.
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 8;
  TamanhoCarteira = 3;
}

std::string TVozuBancoABCBrasil::DefineLocalPagamento() { return "Pagavel em toda rede bancaria"; }

// The calculator is configured afresh on each call, as its settings may come from an earlier use.
// Regra, the weights and Documento all have to be in place before Calcular runs, and Digito is
// read only after it.
std::string TVozuBancoABCBrasil::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  // A starting weight left by another bank would shift the 2-1 sequence.
  calc.PesoAtual = 0;
  // Branch and wallet enter as they stand, without the padding ComporCampoLivre gives them, so
  // their stored width affects what is summed. Branch 0001, wallet 110 and number 123 give
  // 00011100000000123.
  calc.Documento = Cedente()->Agencia() + titulo->Carteira() + NN10(titulo);
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// The parts add up to the 25 positions of a barcode's free field: 4 of branch, 3 of wallet, 7 of
// Operacao, 10 of nosso número and 1 check digit. Branch 1, wallet 110, operation 1234 and number
// 123 give 0001, 110, 0001234, 0000000123 and then the digit.
std::string TVozuBancoABCBrasil::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(c->Agencia(), 4, '0') + PadLeft(titulo->Carteira(), 3, '0') + PadLeft(c->Operacao, 7, '0') +
         NN10(titulo) + DigitoNossoNumero(titulo);
}

// The branch digit follows the branch with no separator: branch 0001 with digit 9, wallet 110 and
// number 123 print as 00019/110/0000000123, a hyphen and the check digit.
std::string TVozuBancoABCBrasil::FormataNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + titulo->Carteira() + "/" + NN10(titulo) + "-" +
         DigitoNossoNumero(titulo);
}

// The title is not used, so the text is the same for every title of one beneficiary: branch 0001,
// digit 9 and code 55 give 00019/55.
std::string TVozuBancoABCBrasil::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->CodigoCedente;
}

// Turns the type back into its occurrence code, picks the group of reasons that code belongs to
// and looks the reason up in that group. Both return readers call it, so the 400 form takes its
// texts from Motivos240 too. The comparisons are between texts, so the leading zero of a code such
// as 02 counts.
std::string TVozuBancoABCBrasil::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const std::string codigo = CodigoDoTipoOcorrencia(tipo);
  // Several codes share one list of reasons, stored in the table under a single type. Codes 06, 09
  // and 17, for example, are all looked up under toRetornoLiquidado, whatever type the caller
  // passed.
  T grupo;
  if (codigo == "02" || codigo == "03" || codigo == "26" || codigo == "30")
    grupo = T::toRetornoRegistroRecusado;
  else if (codigo == "28")
    grupo = T::toRetornoDebitoTarifas;
  else if (codigo == "06" || codigo == "09" || codigo == "17")
    grupo = T::toRetornoLiquidado;
  else
    return motivo + " - Outros Motivos";
  for (const TMotivoCNAB& m : TabelasOcorrencia().Motivos240)
    if (m.Tipo == grupo && m.Codigo == motivo) return std::string(m.Texto);
  // A reason missing from its group gives an empty text, while a code outside the groups has
  // already returned the reason followed by Outros Motivos. The caller still records the code in
  // either case.
  return {};
}

// Has to be the first record pushed, since the later ones number themselves from the size of the
// list: with the header in place the first title takes number 2. The unnamed first parameter is
// not used, so no remittance number is passed to this header.
void TVozuBancoABCBrasil::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoTransmissao},
                                                             {"NomeCedente", c->Nome},
                                                             {"Banco", Numero},
                                                             {"NomeBanco", Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

// Pushes the detail and then, as the title needs them, a guarantor record, a message record and
// one record for each three invoices. Each takes the size of the list plus one as its number.
// Right after the header, a title with a guarantor, a message and four invoices therefore fills
// records 2 to 6.
void TVozuBancoABCBrasil::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // The document alone decides whether there is a guarantor. One with a name but no document gets
  // no record of its own, though its name still goes into the detail.
  const bool comAvalista = !a->CNPJCPF.empty();
  std::string inscricao, documento;
  if (comAvalista) {
    // Columns 2 to 17 of the detail identify the guarantor when there is one and the beneficiary
    // otherwise; 03 and 04 mark the first case, 01 and 02 the second. Any kind other than pFisica
    // counts as a company.
    inscricao = a->Pessoa == TVozuPessoa::pFisica ? "03" : "04";
    documento = a->CNPJCPF;
  } else {
    inscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
    documento = c->CNPJCPF();
  }
  std::string codigoMulta = "0";
  int64_t valorMulta = 0;
  if (titulo->MultaValorFixo) {
    codigoMulta = "1";
    // An amount in reais times a percentage is already the fine in cents, as the two factors of
    // 100 cancel out: 150.00 at 2 percent gives 300, which is 3.00.
    const Currency produto = titulo->ValorDocumento() * Currency::FromDouble(titulo->PercentualMulta);
    valorMulta = std::llrint(produto.ToDouble());
  } else if (titulo->PercentualMulta > 0) {
    codigoMulta = "2";
    // Here the percentage itself is sent, with four decimals: 2 percent becomes 20000. Rounding
    // rather than cutting keeps a product that falls just under a whole number from losing a unit.
    valorMulta = std::llrint(titulo->PercentualMulta * 10000.0);
  }
  const int64_t carteira = vero::rtl::StrToIntDef(titulo->Carteira(), 0);
  // Compared as numbers, so 004 and 4 are the same wallet, and a wallet that is no number counts
  // as 0. Wallets 4 and 110 are sent as 4, 6 and 121 as 6, and the rest as 0.
  const std::string codigoCarteira = carteira == 4 || carteira == 110 ? "4" : carteira == 6 || carteira == 121 ? "6" : "0";
  // A number of days set on the title wins; the protest date is consulted only when that number is
  // zero.
  int64_t diasProtesto = titulo->DiasDeProtesto();
  if (diasProtesto == 0 && titulo->DataProtesto() > 0)
    diasProtesto = DistanciaDias(titulo->DataProtesto(), titulo->Vencimento());

  // ValorMoraJuros is a double while the other title amounts are Currency, hence the two
  // converters. The sequence is worked out before push_back adds the record, so the size does not
  // count it yet and one is added: with only the header in the list it is 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", inscricao},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(documento)},
          {"CodigoTransmissao", c->CodigoTransmissao},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"CodigoMulta", codigoMulta},
          {"ValorMulta", valorMulta},
          {"DiasMulta", valorMulta > 0 ? "01" : "00"},
          {"Carteira", codigoCarteira},
          {"Ocorrencia", Movimento400(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"BancoCobranca", Numero},
          {"EspecieDoc", Especie400(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", diasProtesto > 0 ? "00" : "10"},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto > 0 ? titulo->DataDesconto : 0)},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", Endereco400(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", TiraAcentos(s->Bairro)},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", TiraAcentos(s->Cidade)},
          {"UFSacado", TiraAcentos(s->UF)},
          {"NomeAvalista", PadLeft(a->NomeAvalista, 30)},
          {"DiasProtesto", diasProtesto > 0 ? diasProtesto : 0},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));

  // No field of this record names the title, so it has to come straight after the detail it
  // belongs to.
  if (comAvalista) {
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kAvalista400, 400,
        {
            {"TipoInscricao", a->Pessoa == TVozuPessoa::pFisica ? "03" : "04"},
            {"CNPJCPF", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
            {"Endereco", Endereco400(a->Logradouro, a->Numero, a->Complemento)},
            {"Bairro", TiraAcentos(a->Bairro)},
            {"CEP", OnlyNumber(a->CEP)},
            {"Cidade", TiraAcentos(a->Cidade)},
            {"UF", TiraAcentos(a->UF)},
            {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
        })));
  }

  // The two lists are never mixed: a filled Informativo hides Mensagem altogether. The 240 form
  // reads Mensagem alone.
  const std::vector<std::string>& fonte = !titulo->Informativo.empty() ? titulo->Informativo : titulo->Mensagem;
  // A list holding a line, even a blank one, has text.
  if (!fonte.empty()) {
    // The record has room for five lines. Places beyond the end of the list are sent empty, and
    // lines after the fifth are not sent.
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        MensagemCincoLinhas400(), 400,
        {
            {"Mensagem1", TiraAcentos(LinhaOuVazia(fonte, 0))},
            {"Mensagem2", TiraAcentos(LinhaOuVazia(fonte, 1))},
            {"Mensagem3", TiraAcentos(LinhaOuVazia(fonte, 2))},
            {"Mensagem4", TiraAcentos(LinhaOuVazia(fonte, 3))},
            {"Mensagem5", TiraAcentos(LinhaOuVazia(fonte, 4))},
            {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
        })));
  }

  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  // Goes forward three invoices at a time and writes one record for each step. Four invoices give
  // two records, the second with one invoice and two empty groups; with no invoice the body does
  // not run and no record is written.
  for (int inicio = 0; inicio < notas->Count(); inicio += 3) {
    std::string grupos;
    for (int i = inicio; i < inicio + 3; ++i) {
      if (i >= notas->Count()) {
        // An empty group keeps the width of a filled one: 15 blanks for the number, then 13 + 8 +
        // 44 = 65 zeros for value, date and key. Any other width would shift the groups after it.
        grupos += Space(15) + std::string(65, '0');
        continue;
      }
      const TVozuDadosNFe* n = notas->GetObject(i);
      // The record builder is used for a piece of 80 columns here; the pieces are joined in grupos
      // and go into the Notas field below.
      grupos += MontarRegistroCNAB(kNotaFiscal, 80,
                                   {
                                       {"NumNFe", n->NumNFe},
                                       {"ValorNFe", CentavosParCNAB(n->ValorNFe)},
                                       {"EmissaoNFe", TValorCNAB::Data(n->EmissaoNFe)},
                                       {"ChaveNFe", PadLeft(n->ChaveNFe, 44, '0')},
                                   });
    }
    remessa.push_back(MontarRegistroCNAB(kNotasFiscais400, 400,
                                         {
                                             {"Notas", grupos},
                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                         }));
  }
}

// Runs last. Its number is also the count of records in the file, itself included: after a header
// and three other records it is 5.
void TVozuBancoABCBrasil::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// Checks the bank and the beneficiary first and clears the list of titles only after that, so a
// file refused by either check leaves the earlier titles in place. From then on each line of type
// 1 becomes one title.
void TVozuBancoABCBrasil::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty return raises here, through at.
  const std::string& l0 = retorno.at(0);
  // The beneficiary's code and document come from the second line, read as a detail, and not from
  // the header. With a single line in the file l1 is empty, and so is what is read from it.
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = DetalheRetorno400();
  // The default of -1 makes a field that holds no number differ from any bank number, so it is
  // refused like a foreign file.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  const std::string codigoArquivo = LerCampoCNAB(d, "CodigoCedente", l1);
  // When the beneficiary is taken from the file, its code is copied first and the comparison below
  // holds by itself. Otherwise that comparison decides whether the file is accepted.
  if (boleto->LeCedenteRetorno) {
    c->Nome = LerTextoCNAB(h, "NomeCedente", l0);
    c->SetCNPJCPF(Trim(LerCampoCNAB(d, "CNPJCPF", l1)));
    c->CodigoCedente = Trim(codigoArquivo);
  }
  if (Trim(c->CodigoCedente) != Trim(codigoArquivo))
    throw vero::rtl::Exception("O Código de cedente do arquivo " + codigoArquivo + " não é o mesmo do componente " +
                               c->CodigoCedente + ".");
  // Set in both cases, even when the rest of the beneficiary is not taken from the file.
  c->SetTipoInscricao(LerNumeroCNAB(d, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);

  boleto->ListadeBoletos()->Clear();
  // These fields are looked up by name once, before the loop, and then read from each line
  // directly.
  const TCampoCNAB& cTipo = CampoExistenteCNAB(d, "TipoRegistro");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // Leaves out the first line and the last, the header and the trailer: of five lines, indexes 1
  // to 3 are read. Adding to i instead of subtracting from the unsigned size keeps the bound from
  // wrapping round.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(cTipo, linha) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, linha)));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada ||
        tipo == T::toRetornoRegistroRecusado) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha);
      // Cuts the field into pairs, 00 marking an unused one: 120500 gives reasons 12 and 05.
      for (size_t m = 0; m < motivos.size(); m += 2) {
        const std::string codigo = motivos.substr(m, 2);
        if (codigo != "00") AdicionarMotivo(titulo, codigo, DescricaoMotivoRejeicaoTexto(tipo, codigo));
      }
    }
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    const std::string especie = EspecieRetorno400(LerNumeroCNAB(d, "EspecieDoc", linha));
    if (!especie.empty()) titulo->EspecieDoc = especie;
    // A characteristic that is no digit stops the reading, as the bank's files always carry one.
    switch (vero::rtl::StrToInt(LerCampoCNAB(d, "CaracTitulo", linha))) {
      case 1: titulo->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      case 2: titulo->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
      case 3: titulo->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
      case 4: titulo->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
      // Another digit, such as 0, does not stop the reading and leaves the characteristic the
      // title was created with.
      default: break;
    }
    // A field of zeros means no due date, and the title then keeps the one it was created with.
    // DataCredito is treated the same way below.
    if (NumeroOuZero(LerCampoCNAB(cVencimento, linha)) != 0) titulo->SetVencimento(LerDataCNAB(cVencimento, linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", linha).ToDouble();
    if (NumeroOuZero(LerCampoCNAB(cCredito, linha)) != 0) titulo->DataCredito = LerDataCNAB(cCredito, linha);
  }
}

// Returns the file header and the batch header joined as one text. It must run before the first
// title of each file, for it also resets what the titles count and sum.
std::string TVozuBancoABCBrasil::MontarHeaderRemessa240(int numeroRemessa) {
  // Without this reset a second file from the same object would go on with the record numbers and
  // totals of the first.
  ContadorRegistrosLote = 0;
  QtdTitulosSimples = QtdTitulosVinculada = QtdTitulosCaucionada = QtdTitulosDescontada = 0;
  ValorTitulosSimples = ValorTitulosVinculada = ValorTitulosCaucionada = ValorTitulosDescontada = 0;
  const TVozuCedente* c = Cedente();
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  // Raised before the accents go, so only a to z change.
  const std::string nome = TiraAcentos(MaiusculasASCII(PadRight(c->Nome, 30)));
  // Read once, so that the dates in both headers and the time agree even if the clock passes
  // midnight in between. In the format hhnnss the nn stands for minutes, since mm is the month.
  const TDateTime agora = vero::rtl::Now();
  const std::string arquivo = MontarRegistroCNAB(HeaderArquivo240(), 240,
                                                 {
                                                     {"Banco", Numero},
                                                     {"TipoInscricao", inscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"Convenio", c->Convenio},
                                                     {"Convenio2", c->Convenio},
                                                     {"NomeCedente", nome},
                                                     {"DataGeracao", TValorCNAB::Data(agora)},
                                                     {"HoraGeracao", FormatarData("hhnnss", agora)},
                                                     {"NumeroRemessa", numeroRemessa},
                                                 });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", Numero},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", c->Convenio},
                                                  {"Convenio2", c->Convenio},
                                                  {"NomeCedente", nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return JuntarRegistrosCNAB({arquivo, lote});
}

// Writes segments P, Q, R and S for each title and a Y-52 when it has invoices, each taking the
// next value of ContadorRegistrosLote. On the way it adds the title to the totals of its
// characteristic, and it changes both the title and the beneficiary, so it is not a mere reading
// of them.
std::string TVozuBancoABCBrasil::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string movimento = Movimento240(titulo->OcorrenciaOriginal()->Tipo);
  const std::string digito = DigitoNossoNumero(titulo);

  // Sums kept to four decimals, as the amounts are.
  auto somar = [titulo](int& qtd, double& soma) {
    ++qtd;
    // Raw counts in ten-thousandths, so the addition is done on whole numbers and no binary
    // remainder builds up over many titles. A sum of 20.20 plus a title of 10.10 is 202000 +
    // 101000 = 303000, stored as 30.30.
    soma = (std::llrint(soma * 10000.0) + titulo->ValorDocumento().Raw()) / 10000.0;
  };
  std::string carteira;
  // The characteristic picks the wallet code and the pair of totals together, so that the trailer
  // agrees with the segments. The codes are not the digits of the 400 return: tcVinculada is 5
  // here and 2 there.
  switch (titulo->CaracTitulo) {
    case TVozuCaracTitulo::tcSimples:
      carteira = "1";
      somar(QtdTitulosSimples, ValorTitulosSimples);
      break;
    case TVozuCaracTitulo::tcVinculada:
      carteira = "5";
      somar(QtdTitulosVinculada, ValorTitulosVinculada);
      break;
    case TVozuCaracTitulo::tcCaucionada:
      carteira = "3";
      somar(QtdTitulosCaucionada, ValorTitulosCaucionada);
      break;
    case TVozuCaracTitulo::tcDescontada:
      carteira = "4";
      somar(QtdTitulosDescontada, ValorTitulosDescontada);
      break;
    default: break;
  }
  // Written to the beneficiary, not to the title, so these values remain after the call. The same
  // goes for ResponEmissao further down.
  c->TipoCarteira = TVozuTipoCarteira::tctRegistrada;
  c->TipoDocumento = TVozuTipoDocumento::Escritural;

  // Without interest the code is 3 and the date zeros. With interest the code is 1, and the date
  // is still zeros when the title has no DataMoraJuros.
  std::string codigoMora = "3", dataMora = "00000000";
  if (titulo->ValorMoraJuros > 0) {
    codigoMora = "1";
    dataMora = DataOuZeros(titulo->DataMoraJuros, "ddmmyyyy");
  }
  // Code 1 and its date need both an amount and a date; with only one of them the code is 0 and
  // the date zeros.
  const bool desconto = titulo->ValorDesconto > Currency{} && titulo->DataDesconto != 0;

  // The trimmed text, and the default chosen below, are stored back in the title, where the caller
  // will find them after the call.
  titulo->Instrucao1 = Trim(titulo->Instrucao1);
  titulo->Instrucao2 = Trim(titulo->Instrucao2);
  std::string diasProtesto = "00";
  // Protest applies only with a date later than the due date. Then an empty Instrucao1 becomes 1
  // and a text outside the list raises. In every other case Instrucao1 becomes 3, whatever the
  // title held.
  if (titulo->DataProtesto() != 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    static const std::vector<std::string> kProtesto{"0", "1", "2", "3", "9"};
    if (titulo->Instrucao1.empty())
      titulo->Instrucao1 = "1";
    else if (!TextoEmLista(titulo->Instrucao1, kProtesto))
      throw vero::rtl::Exception("Código de protesto informado incorretamente!");
    // Both dates lose their time of day before the subtraction, so whole calendar days are
    // counted: due on day 10 in the evening and protested on day 13 in the morning gives 3, sent
    // as 03.
    const int64_t dias = static_cast<int64_t>(std::trunc(titulo->DataProtesto())) -
                         static_cast<int64_t>(std::trunc(titulo->Vencimento()));
    diasProtesto = PadLeft(std::to_string(dias), 2, '0').substr(0, 2);
  } else {
    titulo->Instrucao1 = "3";
  }
  static const std::vector<std::string> kBaixa{"1", "2", "3"};
  // Empty stands for 2; any other text has to be 1, 2 or 3.
  if (titulo->Instrucao2.empty())
    titulo->Instrucao2 = "2";
  else if (!TextoEmLista(titulo->Instrucao2, kBaixa))
    throw vero::rtl::Exception("Código de Baixa/Devolução informado incorretamente!");
  const std::string diasBaixa =
      titulo->DataBaixa > 0 ? std::to_string(DistanciaDias(titulo->Vencimento(), titulo->DataBaixa)) : "000";

  const std::string endereco =
      PadRight(Trim(Trim(s->Logradouro) + " " + Trim(s->Numero) + Trim(s->Complemento)), 40);
  c->ResponEmissao = TVozuResponEmissao::tbCliEmite;
  const std::string distribuicao = c->IdentDistribuicao == TVozuIdentDistribuicao::tbBancoDistribui ? "1" : "2";

  std::vector<std::string> segmentos;
  // The field NumeroDocumento carries the title's SeuNumero, cut to 15 characters, and
  // ProcessarRetorno240 reads it back into SeuNumero from the field of that name in segment T. The
  // field SeuNumero carries the nosso número with its digit instead.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", Numero},
          {"NumeroRegistro", ++ContadorRegistrosLote},
          {"Ocorrencia", movimento},
          {"Convenio", c->Convenio},
          {"Modalidade", c->Modalidade},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", digito},
          {"Carteira", carteira},
          {"FormaCadastramento", "1"},
          {"TipoDocumento", "2"},
          {"EmissaoBoleto", "2"},
          {"DistribuicaoBoleto", distribuicao},
          {"NumeroDocumento", titulo->SeuNumero.substr(0, std::min<size_t>(15, titulo->SeuNumero.size()))},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"EspecieDoc", "02"},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "S" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", codigoMora},
          {"DataMora", dataMora},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", desconto ? "1" : "0"},
          {"DataDesconto", desconto ? FormatarData("ddmmyyyy", titulo->DataDesconto) : std::string("00000000")},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"SeuNumero", titulo->GetNossoNumero() + digito},
          {"CodigoProtesto", titulo->Instrucao1},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", titulo->Instrucao2},
          {"DiasBaixa", diasBaixa},
      }));

  const std::string cep = OnlyNumber(s->CEP);
  // The code is padded in two parts, five digits and three: 01310-100 gives 01310100, 01310 alone
  // gives 01310000 and an empty one eight zeros. The size is tested because substr raises when it
  // starts beyond the end of the text.
  const std::string cepSacado =
      PadLeft(cep.substr(0, 5), 5, '0') + PadLeft(cep.size() > 5 ? cep.substr(5, 3) : std::string(), 3, '0');
  // The guarantor's kind has three outcomes: 0 without a document, 1, 2 or 9 by kind, and a space
  // when there is a document but the kind is pNenhum. That space is why kDifSegmentoQ turns the
  // field into text.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", Numero},
          {"NumeroRegistro", ++ContadorRegistrosLote},
          {"Ocorrencia", movimento},
          {"TipoInscricaoSacado", CodigoPessoa240(s->Pessoa)},
          {"CNPJCPFSacado", Trim(OnlyCPFCNPJAlphaNum(s->CNPJCPF))},
          {"NomeSacado", Trim(s->NomeSacado)},
          {"EnderecoSacado", endereco},
          {"BairroSacado", Trim(s->Bairro)},
          {"CEPSacado", cepSacado},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista",
           a->CNPJCPF.empty() ? std::string("0") : TextoOuPadrao(CodigoPessoa240(a->Pessoa), " ")},
          {"CNPJCPFAvalista", Trim(OnlyCPFCNPJAlphaNum(a->CNPJCPF))},
          {"NomeAvalista", a->NomeAvalista},
      }));

  const bool multa = titulo->PercentualMulta > 0;
  // Sent even when there is no fine, with zeros in its place; the second and third discounts are
  // zero for every title. The fine goes as a percentage with four decimals, so 2.5 becomes 25000.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoR(), 240,
      {
          {"Banco", Numero},
          {"NumeroRegistro", ++ContadorRegistrosLote},
          {"Ocorrencia", movimento},
          {"CodigoDesconto2", "0"},
          {"DataDesconto2", TValorCNAB::Data(0)},
          {"ValorDesconto2", int64_t{0}},
          {"CodigoDesconto3", "0"},
          {"DataDesconto3", TValorCNAB::Data(0)},
          {"ValorDesconto3", int64_t{0}},
          {"CodigoMulta", multa ? "2" : "0"},
          {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
          {"PercentualMulta", multa ? static_cast<int64_t>(std::llrint(titulo->PercentualMulta * 10000.0)) : int64_t{0}},
      }));

  // Blank unless the title has a message, as segment S is written either way. The first line is
  // padded to 70 so that the second starts at column 91; lines after the second are not sent.
  std::string mensagem = Space(140);
  if (!titulo->Mensagem.empty()) mensagem = PadRight(titulo->Mensagem[0], 70) + PadRight(LinhaOuVazia(titulo->Mensagem, 1), 70);
  segmentos.push_back(MontarRegistroCNAB(kSegmentoS, 240,
                                         {
                                             {"Banco", Numero},
                                             {"NumeroRegistro", ++ContadorRegistrosLote},
                                             {"Ocorrencia", movimento},
                                             {"Mensagem", mensagem},
                                         }));

  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  // The counter moves only inside this test, so a title without invoices leaves no hole in the
  // record numbers. Both invoices share one record and one number.
  if (notas->Count() > 0) {
    TValoresCNAB valores{
        {"Banco", Numero},
        {"NumeroRegistro", ++ContadorRegistrosLote},
        {"Ocorrencia", movimento},
    };
    // Runs twice whatever the count, because the second place has to be filled even without an
    // invoice: empty number, zero value and date, and a key of 44 zeros. Invoices after the second
    // are not sent in this form.
    for (int i = 0; i < 2; ++i) {
      const TVozuDadosNFe* n = i < notas->Count() ? notas->GetObject(i) : nullptr;
      const bool ha = n != nullptr;
      static constexpr std::string_view kNum[] = {"NumNFe1", "NumNFe2"}, kValor[] = {"ValorNFe1", "ValorNFe2"},
                                        kEmissao[] = {"EmissaoNFe1", "EmissaoNFe2"},
                                        kChave[] = {"ChaveNFe1", "ChaveNFe2"};
      valores.emplace_back(kNum[i], ha ? n->NumNFe : std::string());
      valores.emplace_back(kValor[i], ha ? CentavosParCNAB(n->ValorNFe) : int64_t{0});
      valores.emplace_back(kEmissao[i], TValorCNAB::Data(ha ? n->EmissaoNFe : 0));
      valores.emplace_back(kChave[i], ha ? n->ChaveNFe : std::string(44, '0'));
    }
    segmentos.push_back(MontarRegistroCNAB(kSegmentoY52, 240, valores));
  }
  return JuntarRegistrosCNAB(segmentos);
}

// Works from the counters alone, its parameter being unused, and so has to follow the last title.
// The 2 added are the batch header and this trailer: two titles without invoices make 8 segments
// and a count of 10.
std::string TVozuBancoABCBrasil::MontarTrailerRemessa240(const std::vector<std::string>&) {
  const std::string lote = MontarRegistroCNAB(PadraoCNAB(R::TrailerLote240), 240,
                                              {
                                                  {"Banco", Numero},
                                                  {"QtdeRegistros", ContadorRegistrosLote + 2},
                                                  {"QtdeSimples", QtdTitulosSimples},
                                                  {"ValorSimples", CentesimosParCNAB(ValorTitulosSimples)},
                                                  {"QtdeVinculada", QtdTitulosVinculada},
                                                  {"ValorVinculada", CentesimosParCNAB(ValorTitulosVinculada)},
                                                  {"QtdeCaucionada", QtdTitulosCaucionada},
                                                  {"ValorCaucionada", CentesimosParCNAB(ValorTitulosCaucionada)},
                                                  {"QtdeDescontada", QtdTitulosDescontada},
                                                  {"ValorDescontada", CentesimosParCNAB(ValorTitulosDescontada)},
                                              });
  // The file's count also takes in the file header and this record, hence 4: the same 8 segments
  // give 12.
  const std::string arquivo = MontarRegistroCNAB(PadraoCNAB(R::TrailerArquivo240), 240,
                                                 {
                                                     {"Banco", Numero},
                                                     {"QtdeRegistros", ContadorRegistrosLote + 4},
                                                 });
  return JuntarRegistrosCNAB({lote, arquivo});
}

// Each segment T creates a title and the segment U after it completes that title with the amounts
// paid and the dates. The bank and document checks come before anything is changed, so a refused
// file leaves beneficiary and titles untouched.
void TVozuBancoABCBrasil::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (l0.substr(0, 3) != "246")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + " não é um arquivo de retorno do banco\r\nBanco ABC Brasil");
  const TLayoutCNAB h = HeaderArquivo240();
  const std::string codigo = LerCampoCNAB(h, "Convenio", l0);
  const std::string nome = LerCampoCNAB(h, "NomeCedente", l0);
  const std::string cnpjcpf = vero::rtl::RightStr(OnlyCPFCNPJAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0)), 14);
  // The document is compared only when the beneficiary is not to be read from the file. Once past
  // this point, name, code and document are taken from the file in both cases, unlike in the 400
  // form.
  if (!boleto->LeCedenteRetorno && OnlyCPFCNPJAlphaNum(c->CNPJCPF()) != cnpjcpf)
    throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
  c->Nome = vero::documents::TextoUtf8Fixo(nome);
  // The code comes from the Convenio field, the one MontarHeaderRemessa240 fills with the
  // beneficiary's agreement.
  c->CodigoCedente = codigo;
  c->SetCNPJCPF(cnpjcpf);
  c->SetTipoInscricao(LerNumeroCNAB(h, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                   : TVozuPessoaCedente::pJuridica);
  boleto->ListadeBoletos()->Clear();
  boleto->DataArquivo = LerDataCNAB(h, "DataGeracao", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroRemessa", l0));

  const TLayoutCNAB t = SegmentoT(), u = LayoutSegmentoU();
  const TCampoCNAB& cSegmento = CampoExistenteCNAB(t, "Segmento");
  // Remembers the title of the latest segment T from one line to the next; it is null until the
  // first one appears. Lines of other segments leave it alone.
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    const std::string segmento = LerCampoCNAB(cSegmento, linha);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SetNossoNumero(LerCampoCNAB(t, "NossoNumero", linha));
      titulo->SeuNumero = LerCampoCNAB(t, "NumeroDocumento", linha);
      titulo->NumeroDocumento = titulo->SeuNumero;
      titulo->SetCarteira(LerCampoCNAB(t, "Carteira", linha));
      titulo->SetValorDocumento(LerValorCNAB(t, "ValorDocumento", linha));
      titulo->ValorDespesaCobranca = LerValorCNAB(t, "ValorDespesaCobranca", linha);
      titulo->SetVencimento(LerDataCNAB(t, "Vencimento", linha));
      TVozuSacado* s = titulo->Sacado();
      s->Pessoa = LerCampoCNAB(t, "TipoInscricaoSacado", linha) == "1" ? TVozuPessoa::pFisica : TVozuPessoa::pJuridica;
      s->CNPJCPF = Trim(LerCampoCNAB(t, "CNPJCPFSacado", linha));
      s->NomeSacado = LerTextoCNAB(t, "NomeSacado", linha);
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(t, "Ocorrencia", linha)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      titulo->MotivoRejeicaoComando.clear();
      titulo->DescricaoMotivoRejeicaoComando.clear();
      const std::string motivos = LerCampoCNAB(t, "Motivos", linha);
      // Here the reason is one code of up to eight characters, not a row of pairs, and it serves
      // as its own description. The continue only ends this line: the segment U that follows still
      // finds the title.
      if (tipo == T::toRetornoTituloDDARecusadoCIP) {
        AdicionarMotivo(titulo, motivos.substr(0, 8), motivos.substr(0, 8));
        continue;
      }
      // Pairs of zeros or blanks are unused places: 0312000000 gives reasons 03 and 12.
      for (size_t m = 0; m < motivos.size(); m += 2) {
        const std::string par = motivos.substr(m, 2);
        if (Trim(par) == "00" || Trim(par).empty()) continue;
        AdicionarMotivo(titulo, par, DescricaoMotivoRejeicaoTexto(tipo, par));
      }
    } else if (segmento == "U" && titulo != nullptr) {
      // A segment U before any T has no title to complete and is skipped.
      titulo->ValorPago = LerValorCNAB(u, "ValorPago", linha);
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", linha).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", linha);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", linha);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", linha);
      // The amount paid serves as the amount received too.
      titulo->ValorRecebido = titulo->ValorPago;
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", linha);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", linha);
      titulo->DataOcorrencia = LerDataCNAB(u, "DataOcorrencia", linha);
      titulo->DataCredito = LerDataCNAB(u, "DataCredito", linha);
    }
  }
}

}  // namespace vero::boleto
