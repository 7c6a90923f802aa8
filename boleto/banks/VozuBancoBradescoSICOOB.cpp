/*
 * Composes the nosso número, its check digit and the barcode for titles that carry bank 237 with
 * 756 as correspondent, and writes and reads their CNAB 400 files. ComporNossoNumero is the root:
 * the digit, the printed number, the barcode and the detail record are built on it. The remittance
 * methods append to one vector whose size gives the next sequence number, so the header must go in
 * first, then the details, then the trailer. The return reader checks the bank, compares the
 * assignor and overwrites it, then rebuilds the list of titles.
 */
#include "boleto/banks/VozuBancoBradescoSICOOB.h"

#include "boleto/banks/tabelas/VozuBancoBradescoSICOOBOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Fields give name, first position, width, format and, where present, a fixed value. CodigoCedente
// is removed and then included again because it moves: AgenciaDigito takes 27 to 39 and
// CodigoCedente follows at 40 to 46. A new field must not overlap a standard one that was left in
// place.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"AgenciaDigito", 27, 13, F::Numero}),
    IncluirCampo({"CodigoCedente", 40, 7, F::Numero}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCOOB"}),
    IncluirCampo({"Sistema", 109, 2, F::Texto, "SX"}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
// The table is built on the first call and reused after that. Detalhe400 and Retorno400 follow the
// same pattern.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Bradesco-Sicoob", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// The payer's district, city and state lose their own fields, and MontarDetalheRemessa400 joins
// them into the address instead. Their columns are reused: the first message starts at 315 and the
// guarantor runs from 336 up to 394, just before the sequence at 395 (352 + 43 = 395). MoraDiaria
// is a plain number because its value arrives already in hundredths.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    TrocarCampo({"ValorIOF", 193, 13, F::Numero, "0"}),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"ContaDebito", 2, 19, F::Numero, "0"}),
    IncluirCampo({"AgenciaDigito", 21, 10, F::Numero}),
    IncluirCampo({"CodigoCedente", 31, 7, F::Numero}),
    IncluirCampo({"Zeros63", 63, 8, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"CondicaoEmissao", 93, 1, F::Numero}),
    IncluirCampo({"DebitoAutomatico", 94, 1, F::Texto, "N"}),
    IncluirCampo({"BancoCobranca", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"PrimeiraMensagem", 315, 12, F::Texto}),
    IncluirCampo({"CNPJCPFAvalista", 336, 14, F::Numero}),
    IncluirCampo({"TipoAvalista", 350, 2, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 43, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Bradesco-Sicoob", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Written out whole, not as differences. Four messages of 80 start at 2 and end at 321, and the
// remaining fields run on without a gap to 400, so a change of one width has to be made good in
// the fields after it.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"", 322, 45, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Zeros370", 370, 25, F::Numero, "0"},
    {"Sequencia", 395, 6, F::Numero},
};

// The six characters at 76 to 81 are the title's own number, without year and agreement. In the
// remittance the composed number starts at 71, so two digits of year and three of agreement fill
// 71 to 75 before it.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 76, 6, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{"Bradesco-Sicoob", TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Holds functions, not finished tables. Designated initializers must stay in the order in which
// TLayoutsCNAB declares its members. The return header is not among them: ProcessarRetorno400
// takes the standard one.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
      .Retorno400 = &Retorno400,
  };
  return kLayouts;
}

// Both codes are equal on every row. A type without a row goes out with the "01" that
// MontarDetalheRemessa400 passes as the default. The "31" is also tested there, to fill the
// instruction field with "9999".
constexpr TCodigoRemessaCNAB kMovimentos[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};

struct TEspecie {
  std::string_view Especie, Codigo;
};
// A kind that is not listed is sent as it stands on the title, so a title that already holds "01"
// keeps it, while "DM" becomes "01".
constexpr TEspecie kEspecies[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"},
};

// A person type that is neither of the two gives "00". Used for the payer and for the guarantor.
std::string Inscricao(TVozuPessoa pessoa) {
  return pessoa == TVozuPessoa::pFisica ? "01" : pessoa == TVozuPessoa::pJuridica ? "02" : "00";
}

// Lets the records ask for five messages whatever the title holds: an index past the end gives an
// empty text instead of reading outside the vector.
std::string LinhaMensagem(const std::vector<std::string>& m, size_t i) { return i < m.size() ? m[i] : std::string(); }

// Puts the slashes in before parsing: "050324" becomes "05/03/24". Text that is no date gives 0,
// but the input needs at least four characters, because substr throws when it starts beyond the
// end.
TDateTime DataRetorno(const std::string& ddmmaa) {
  return TextoParaDataHoraDef(ddmmaa.substr(0, 2) + "/" + ddmmaa.substr(2, 2) + "/" + ddmmaa.substr(4, 2), 0,
                              "DD/MM/YY");
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBradescoSICOOB(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBradescoSICOOB>(owner);
}

// The return reader derives columns from these sizes: with 4 and 7 the branch is read at 101 to
// 104 and the account at 106 to 112. Numero opens the barcode, while NumeroCorrespondente goes
// into the header and is what a return is checked against.
TVozuBancoBradescoSICOOB::TVozuBancoBradescoSICOOB(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasBradescoSICOOB);
  Digito = 2;
  Nome = "Bradesco";
  Numero = 237;
  TamanhoMaximoNossoNum = 6;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  NumeroCorrespondente = 756;
}

// The length does not depend on carteira, number or agreement here, so the three arguments are
// ignored.
int TVozuBancoBradescoSICOOB::CalculaTamanhoNossoNumero(const std::string&, const std::string&, const std::string&) {
  return Banco()->TamanhoMaximoNossoNum();
}

// A document of 2024 with agreement "12" and number "000123" gives "24" + "012" + "000123" =
// "24012000123". The year is that of the document date, so a changed date changes the number, its
// digit and the barcode. The title's number is not padded here.
std::string TVozuBancoBradescoSICOOB::ComporNossoNumero(TVozuTitulo* titulo) {
  return FormatarData("yy", titulo->DataDocumento) + PadLeft(Cedente()->Convenio, 3, '0') + titulo->GetNossoNumero();
}

// A fixed "9" stands in front of the composed number, whatever carteira the title has.
// CalculoPadrao is called before the weights so that it cannot replace them.
std::string TVozuBancoBradescoSICOOB::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 2;
  calc.PesoFinal = 7;
  calc.Documento = "9" + ComporNossoNumero(titulo);
  calc.Calcular();
  // With modulus 11 a remainder of 1 leads to 11 - 1 = 10, which does not fit in one position, so
  // the letter takes its place.
  if (calc.Resto == 1) return "P";
  return std::to_string(calc.Digito);
}

// The digit follows without a separator, so the eleven characters of the usual composed number
// become twelve.
std::string TVozuBancoBradescoSICOOB::FormataNossoNumero(TVozuTitulo* titulo) {
  return ComporNossoNumero(titulo) + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradescoSICOOB::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// Builds the code without its check digit first, because that digit is computed over all the rest.
// The widths are 3 + 1 + 4 + 10 + 4 + 2 + 11 + 7 + 1 = 43, and the digit makes 44. A value of
// 150.00 enters as 15000 hundredths, "0000015000".
std::string TVozuBancoBradescoSICOOB::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string fator = FatorVencimento(titulo->Vencimento());
  const std::string nosso = FormataNossoNumero(titulo);
  const std::string conta = OnlyNumber(c->Conta());
  const std::string codigo =
      std::to_string(Numero) + "9" + PadLeft(OnlyNumber(fator), 4, '0') +
      PadLeft(std::to_string(CentesimosCNAB(titulo->ValorDocumento().ToDouble())), 10, '0') +
      PadLeft(OnlyNumber(c->Agencia()), 4, '0') + PadLeft(OnlyNumber(titulo->Carteira()), 2, '0') +
      PadLeft(nosso, 11, '0') + PadLeft(conta.size() > 7 ? conta.substr(conta.size() - 7) : conta, 7, '0') + "0";
  // The check digit goes in as the fifth character, after the bank and the "9"; the text before
  // and after it is the same one the digit was computed over.
  return codigo.substr(0, 4) + DigitoCodigoBarras(codigo) + codigo.substr(4);
}

// The table is searched with two-digit codes, so 3 is looked up as "03". Without a match for this
// occurrence type the code itself is shown: "03 - Outros Motivos".
std::string TVozuBancoBradescoSICOOB::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const std::string codigo = PadLeft(std::to_string(motivo), 2, '0');
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosBradescoSICOOB, tipo, codigo);
  return m != nullptr ? std::string(m->Texto) : codigo + " - Outros Motivos";
}

// Must be the first record appended: the details take their sequence from the size of the vector,
// and with the header in place the first detail gets 2.
void TVozuBancoBradescoSICOOB::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"AgenciaDigito", c->Agencia() + c->AgenciaDigito},
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"Banco", ZerosEsquerda(NumeroCorrespondente, 3)},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 7)},
                                                         })));
}

// Appends one record, or two when the title has more than one message line. Number and digit come
// from the same methods as the barcode, so paper and file agree.
void TVozuBancoBradescoSICOOB::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string nosso = FormataNossoNumero(titulo);
  const std::string digito = DigitoNossoNumero(titulo);
  // Text that is no number counts as 0 and gives "000"; "9" gives "009". The value is used in the
  // message record alone.
  const std::string carteira = PadLeft(std::to_string(vero::rtl::StrToIntDef(Trim(titulo->Carteira()), 0)), 3, '0');
  const std::string movimento = CodigoRemessaDoTipo(kMovimentos, titulo->OcorrenciaOriginal()->Tipo, false, "01");
  const std::string especieTitulo = Trim(titulo->EspecieDoc);
  std::string especie = titulo->EspecieDoc;
  for (const TEspecie& e : kEspecies)
    if (especieTitulo == e.Especie) especie = std::string(e.Codigo);
  std::string instrucoes;
  // A protest date after the due date takes precedence, even over movement "31": due on the 10th
  // with protest on the 15th gives "0605". Otherwise the title's two instructions are written in
  // two digits each, and two empty ones give "0000".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento())
    instrucoes = "06" + PadLeft(std::to_string(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto())), 2, '0');
  else if (movimento == "31")
    instrucoes = "9999";
  else
    instrucoes = PadLeft(Trim(titulo->Instrucao1), 2, '0') + PadLeft(Trim(titulo->Instrucao2), 2, '0');
  const std::vector<std::string>& m = titulo->Mensagem;
  const std::string endereco =
      s->Logradouro + " " + s->Numero + " " + s->Bairro + " " + s->Cidade + " " + s->UF;
  // Taken before anything is appended, so both records count from the same base: after a header
  // alone it is 1, the detail gets 2 and its message record 3.
  const int registrosAntes = static_cast<int>(remessa.size());

  // Each of the two document numbers stands in for the other when it is empty. A discount date
  // before 2000 is passed as 0.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"AgenciaDigito", c->Agencia() + c->AgenciaDigito},
          {"CodigoCedente", c->CodigoCedente},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"NossoNumero", PadRight(nosso, 11, '0')},
          {"DigitoNossoNumero", digito},
          {"DescontoDiario", titulo->ValorDescontoDiario},
          {"CondicaoEmissao", c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "2" : "1"},
          {"Ocorrencia", movimento},
          {"NumeroDocumento", titulo->NumeroDocumento.empty() ? titulo->SeuNumero : titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", instrucoes},
          {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto < kInicio2000 ? 0 : titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", Inscricao(s->Pessoa)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"PrimeiraMensagem", LinhaMensagem(m, 0)},
          {"CEPSacado", s->CEP},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"TipoAvalista", Inscricao(a->Pessoa)},
          {"NomeAvalista", a->NomeAvalista},
          {"Sequencia", static_cast<int64_t>(registrosAntes) + 1},
      })));
  // The first line already went out in the detail, so a second record is needed from two lines on.
  // It takes lines two to five; further lines are not sent.
  if (m.size() >= 2) {
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kMensagem400, 400,
                                                           {
                                                               {"Mensagem2", LinhaMensagem(m, 1)},
                                                               {"Mensagem3", LinhaMensagem(m, 2)},
                                                               {"Mensagem4", LinhaMensagem(m, 3)},
                                                               {"Mensagem5", LinhaMensagem(m, 4)},
                                                               {"Carteira", carteira},
                                                               {"Sequencia", static_cast<int64_t>(registrosAntes) + 2},
                                                           })));
  }
}

std::string TVozuBancoBradescoSICOOB::MontarDetalheRemessa240(TVozuTitulo*) {
  throw vero::rtl::Exception("CNAB 240 não implementado.");
}

// Must come last, since its sequence is the number of records so far plus one: a header and two
// single-record details give 4.
void TVozuBancoBradescoSICOOB::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                       {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}}));
}

void TVozuBancoBradescoSICOOB::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string l0 = LinhaOuVazia(retorno, 0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB cabecalho = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400);
  const TLayoutCNAB detalhe = Retorno400();
  // The correspondent's number is expected here, not 237. A bank field that is no number becomes
  // -1 and is refused as well.
  if (NumeroOuPadrao(LerCampoCNAB(cabecalho, "Banco", l0), -1) != NumeroCorrespondente)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string nome = LerTextoCNAB(cabecalho, "NomeCedente", l0);
  const std::string agencia = Trim(CampoLinha(l0, 101, 100 + TamanhoAgencia));
  const std::string agenciaDigito = CampoLinha(l0, 105, 105);
  const std::string conta = Trim(CampoLinha(l0, 106, 105 + TamanhoConta));
  const std::string contaDigito = CampoLinha(l0, 113, 113);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(cabecalho, "NumeroArquivo", l0));
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(cabecalho, "DataGravacao", l0));
  // The assignor's registration is read from the first detail, line two of the file, and not from
  // the header.
  const std::string inscricao = LerCampoCNAB(detalhe, "CNPJCPF", l1);

  // Has to run before the assignments below; after them it would be given the same values the
  // assignor already holds.
  ConfereCedenteRetorno(agencia, conta, inscricao, false);
  c->Nome = nome;
  c->SetCNPJCPF(inscricao);
  c->SetAgencia(agencia);
  c->AgenciaDigito = agenciaDigito;
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  c->SetTipoInscricao(LerNumeroCNAB(detalhe, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                       : TVozuPessoaCedente::pJuridica);

  // Cleared after the checks, so a return refused above leaves the titles already in the list.
  boleto->ListadeBoletos()->Clear();
  const TCampoCNAB& motivos = CampoExistenteCNAB(detalhe, "Motivos");
  // Starts after the header and stops before the last line. Writing the test as i + 1 avoids the
  // wrap-around that size() - 1 has on an empty vector.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (CampoLinha(l, 1, 1) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = LerCampoCNAB(detalhe, "SeuNumero", l);
    const int codigo = static_cast<int>(LerNumeroCNAB(detalhe, "Ocorrencia", l));
    const T tipo = TipoOcorrenciaDoCodigo(codigo);
    t->OcorrenciaOriginal()->Tipo = tipo;
    // Occurrence 19 brings a letter instead of reason codes; whatever is not "A" is described as
    // "D - Desprezado".
    if (codigo == 19) {
      const std::string aceite = LerCampoCNAB(detalhe, "Aceite", l);
      t->MotivoRejeicaoComando.push_back(aceite);
      t->DescricaoMotivoRejeicaoComando.push_back(aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string campo = LerCampoCNAB(motivos, l);
      // Five reasons of two digits each. StrToInt raises on text that is no number, so the field
      // must hold digits.
      for (size_t m = 0; m < 10; m += 2) {
        const std::string texto = campo.substr(m, 2);
        const int motivo = vero::rtl::StrToInt(texto);
        // For these occurrences a leading "00" is looked up like other reasons. For the rest it
        // means that there is none: "0000000000" on occurrence 4 gives the single entry "Sem
        // Motivo". A later "00" is filler and is dropped.
        const bool comTabela = codigo == 2 || codigo == 6 || codigo == 9 || codigo == 10 || codigo == 15 || codigo == 17;
        if (m == 0 && !comTabela && motivo == 0) {
          t->MotivoRejeicaoComando.push_back("00");
          t->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
        } else if (m == 0 || motivo != 0) {
          t->MotivoRejeicaoComando.push_back(texto);
          t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, motivo));
        }
      }
    }
    t->DataOcorrencia = DataRetorno(LerCampoCNAB(detalhe, "DataOcorrencia", l));
    t->NumeroDocumento = LerCampoCNAB(detalhe, "NumeroDocumento", l);
    const std::string vencimento = LerCampoCNAB(detalhe, "Vencimento", l);
    // A day of "00" means no due date, and the title keeps the one it was created with.
    if (vencimento.substr(0, 2) != "00") t->SetVencimento(DataRetorno(vencimento));
    t->SetValorDocumento(LerValorCNAB(detalhe, "ValorDocumento", l));
    t->ValorDespesaCobranca = LerValorCNAB(detalhe, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(detalhe, "ValorOutrasDespesas", l);
    t->ValorIOF = LerValorCNAB(detalhe, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(detalhe, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(detalhe, "ValorDesconto", l);
    t->ValorRecebido = LerValorCNAB(detalhe, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(detalhe, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(detalhe, "ValorOutrosCreditos", l);
    t->SetCarteira(LerCampoCNAB(detalhe, "Carteira", l));
    t->SetNossoNumero(LerCampoCNAB(detalhe, "NossoNumero", l));
    const std::string credito = LerCampoCNAB(detalhe, "DataCredito", l);
    // An all-zero credit date leaves the title's date as it is.
    if (NumeroOuZero(credito) != 0) t->DataCredito = DataRetorno(credito);
  }
}

}  // namespace vero::boleto
