/*
 * Composes the bank's nosso número digit, free field and printed forms, and writes and reads its
 * CNAB 400 files. Record layouts are the standard ones changed by tables of differences, and the
 * constructor registers them with the occurrence tables in the base. The header, detail and
 * trailer methods append to one vector whose size gives the sequence number, so they must run in
 * that order. The return reader checks the bank number, replaces the assignor's data and refills
 * the title list. Those assignor fields also feed the free field and later remittances, so a read
 * changes what is composed afterwards.
 */
#include "boleto/banks/VozuBancoNordeste.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoNordesteOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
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

// Positions 27 to 40 are filled without a gap: branch 27-30, zeros 31-32, account 33-39 and its
// digit at 40, in place of the single company code. The bank number and name carry fixed values
// here, so MontarHeaderRemessa400 passes neither.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"Zeros31", 31, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 33, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "004"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "B. DO NORDESTE"}),
};

// Names must match the keys MontarDetalheRemessa400 passes, and added fields must not overlap ones
// that stay. For example 63-69, 70, 71-86 and 87-99 follow each other exactly, so widening one
// means moving the next. The district is removed and the address complement is written at 315-326.
// Fields with a fixed text, such as the zeros at 140-146, get no value from the caller.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("BairroSacado"),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"Zeros22", 22, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 24, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"PercentualMulta", 32, 2, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 7, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 70, 1, F::Texto}),
    IncluirCampo({"Zeros71", 71, 16, F::Numero, "0"}),
    IncluirCampo({"ValorDescontoAntecipado", 87, 13, F::Centavos}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"Zeros140", 140, 7, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"ValorMoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"ComplementoSacado", 315, 12, F::Texto}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero394", 394, 1, F::Numero, "0"}),
};

// The return header names branch and account where the standard has the
// company code, and the credit date at 120.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("CodigoCedente"),
    RemoverCampo("DataCredito"),
    IncluirCampo({"Agencia", 27, 4, F::Texto}),
    IncluirCampo({"Conta", 33, 7, F::Texto}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"DataCredito", 120, 6, F::Data}),
};

// The return detail: nosso número and carteira where the remittance has
// them; positions 280 to 356 are error flags (below), which the credit
// date of a settlement overlays at 296.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    RemoverCampo("ValorOutrosCreditos"),
    RemoverCampo("Aceite"),
    RemoverCampo("Motivos"),
    IncluirCampo({"NossoNumero", 63, 7, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
};
// Both ends count, hence the + 1: positions 280 to 356 make 77 characters. The field stays out of
// the layout table, where it would share positions 296 to 301 with DataCredito.
constexpr TCampoCNAB kErrosRetorno{"Erros", kPrimeiraPosicaoErroNordeste,
                                   kUltimaPosicaoErroNordeste - kPrimeiraPosicaoErroNordeste + 1, F::Texto};

// The trailer needs no differences; this wrapper gives the standard layout the argument-free form
// the layout set takes.
TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

// The set holds addresses of functions, so no layout is built until one is asked for. The return
// header has no entry here: ProcessarRetorno400 calls LayoutHeaderRetorno400Nordeste itself.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &TVozuBancoNordeste::LayoutHeader400Nordeste,
      .Detalhe400 = &TVozuBancoNordeste::LayoutDetalhe400Nordeste,
      .Trailer400 = &Trailer400,
      .Retorno400 = &TVozuBancoNordeste::LayoutDetalheRetorno400Nordeste,
  };
  return kLayouts;
}

// Punctuation goes before the padding, so it takes up no width: "12-3" in four places becomes
// "0123", and a text without digits becomes zeros.
std::string DigitosZeros(const std::string& texto, int largura) {
  return PadLeft(OnlyNumber(texto), largura, '0');
}

// A one-character digit field; "0" when the assignor left it empty.
std::string Digito1(const std::string& texto) { return PrimeiroOuPadrao(texto, '0'); }

// The comparison ignores surrounding blanks but not case: " DM " gives "01", while "dm" finds no
// row.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
  };
  const std::string e = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (e == sigla) return std::string(codigo);
  // An unlisted species goes back as received, so a title that already holds a two-digit code
  // keeps it.
  return especie;
}

// A ddmmyy field read as a date; one that is no date reads as 0.
TDateTime DataRetorno(const std::string& campo) {
  // "150324" is rearranged to "15/03/24" before parsing. The field must have at least four
  // characters, since substr throws when its start lies past the end.
  return TextoParaDataHoraDef(campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4, 2), 0, "DD/MM/YY");
}

// Two codes share one four-character field, so a missing one must still hold its two places: "5"
// and a blank give "0500", a blank and "7" give "0007".
std::string Instrucoes(const TVozuTitulo* titulo) {
  const std::string i1 = Trim(titulo->Instrucao1), i2 = Trim(titulo->Instrucao2);
  if (i1.empty() && i2.empty()) return "0000";
  return PadLeft(i1, 2, '0') + PadLeft(i2, 2, '0');
}
}  // namespace

// The differences are merged on the first call and the result is kept for the rest of the program;
// the language lets concurrent first calls build it just once. The other layout functions below
// work the same way.
TLayoutCNAB TVozuBancoNordeste::LayoutHeader400Nordeste() {
  static const TLayoutBancoCNAB t{"Banco do Nordeste", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}
TLayoutCNAB TVozuBancoNordeste::LayoutDetalhe400Nordeste() {
  static const TLayoutBancoCNAB t{"Banco do Nordeste", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}
// Used by ProcessarRetorno400 directly for the first line of a file; a change to its positions
// must agree with the date tests at 95 and 120 there.
TLayoutCNAB TVozuBancoNordeste::LayoutHeaderRetorno400Nordeste() {
  static const TLayoutBancoCNAB t{"Banco do Nordeste", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}
TLayoutCNAB TVozuBancoNordeste::LayoutDetalheRetorno400Nordeste() {
  static const TLayoutBancoCNAB t{"Banco do Nordeste", TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

// The caller owns the returned object; owner is just passed on to the base.
std::unique_ptr<TVozuBancoClass> CriarBancoNordeste(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoNordeste>(owner);
}

// Numero is what ProcessarRetorno400 compares with the bank field of a return. The sizes agree
// with the layouts: seven digits of nosso número fit 63-69, and the two of the carteira are the
// width its code takes in the free field.
TVozuBancoNordeste::TVozuBancoNordeste(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasNordeste);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 3;
  Nome = "Banco do Nordeste";
  Numero = 4;
  TamanhoMaximoNossoNum = 7;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// Matching is exact, so "1" is not "01" and comes back unchanged. The free field and the printed
// carteira use this code; the remittance detail derives its own one-character value from the
// title's kind and who issues it.
std::string TVozuBancoNordeste::CodigoCarteira(const std::string& carteira) {
  if (carteira == "01" || carteira == "04") return "21";
  if (carteira == "02" || carteira == "05") return "41";
  if (carteira == "06") return "31";
  if (carteira == "I") return "51";
  return carteira;
}

// The argument is the position in the record, counted from 1, not an index into the flags.
std::string TVozuBancoNordeste::DescricaoErroPosicao(int posicao) {
  return std::string(TextoErroPosicaoNordeste(posicao));
}

// The calculator is shared and keeps its settings between uses, so the defaults are restored first
// and the last weight is set after them; in the other order the reset could undo the 8. Weights 2
// to 8 are seven, one for each digit of a full number, so none repeats.
std::string TVozuBancoNordeste::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 8;
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// The reasons of a kind, else the code in two digits (a longer code keeps
// its first two) and " - Outros Motivos".
std::string TVozuBancoNordeste::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // The tables are searched by text, so the number is padded first: reason 5 is looked up as "05".
  const std::string codigo = ZerosEsquerda(motivo, 2);
  // The bank's own rows win; the registered CNAB 400 reasons are consulted just for codes they
  // lack.
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosProprioNordeste, tipo, codigo);
  if (m == nullptr) m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, tipo, codigo);
  if (m != nullptr) return std::string(m->Texto);
  return Poem_Zeros(static_cast<int64_t>(motivo), 2) + " - Outros Motivos";
}

// The parts add up to 25 characters: 4 + 7 + 1 + 7 + 1 + 2 + 3. Branch "123", account "4567" and
// digit "8" start it as "012300045678". Nosso número and carteira code go in unpadded, so they
// must already be seven and two characters long or what follows them shifts.
std::string TVozuBancoNordeste::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return DigitosZeros(c->Agencia(), 4) + DigitosZeros(c->Conta(), 7) + Digito1(c->ContaDigito) +
         titulo->GetNossoNumero() + DigitoNossoNumero(titulo) + CodigoCarteira(titulo->Carteira()) + "000";
}

std::string TVozuBancoNordeste::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Prints branch and account as stored, without the zeros the free field and the records add.
std::string TVozuBancoNordeste::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + " / " + c->Conta() + "-" + c->ContaDigito;
}

// Shows the translated code, the same one the free field carries: a title with "04" prints "21".
std::string TVozuBancoNordeste::FormataCarteira(TVozuTitulo* titulo) { return CodigoCarteira(titulo->Carteira()); }

// Must come first in the vector. The remittance number is left unnamed because this header does
// not write it.
void TVozuBancoNordeste::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(LayoutHeader400Nordeste(), 400,
                                                         {
                                                             {"Agencia", DigitosZeros(c->Agencia(), 4)},
                                                             {"Conta", DigitosZeros(c->Conta(), 7)},
                                                             {"ContaDigito", Digito1(c->ContaDigito)},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

// Adds one record per title. Values the layout cannot take directly are prepared first: the fine
// as a percentage, the carteira, the payer's kind, the discount date and the protest days.
void TVozuBancoNordeste::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();

  // The field holds a percentage, so a fixed amount is turned into one: 10 on a document of 200
  // gives 5. A document of zero gives 0 instead of a division by zero. The record takes whole
  // percents, and 2.9 is written as "02".
  double multa = titulo->PercentualMulta;
  if (titulo->MultaValorFixo) {
    const double documento = titulo->ValorDocumento().ToDouble();
    multa = documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
  }
  // "I" stays for kinds other than simple and linked. Those two take 1 or 2 when the bank issues
  // the slip and 4 or 5 otherwise.
  std::string carteira = "I";
  const bool bancoEmite = c->ResponEmissao == TVozuResponEmissao::tbBancoEmite;
  if (c->CaracTitulo == TVozuCaracTitulo::tcSimples) carteira = bancoEmite ? "1" : "4";
  if (c->CaracTitulo == TVozuCaracTitulo::tcVinculada) carteira = bancoEmite ? "2" : "5";
  std::string tipoSacado = "99";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;
  // Zero or negative days are written as "99" rather than as zeros.
  const std::string diasProtesto =
      titulo->DiasDeProtesto() > 0 ? DiasRegistroCNAB(titulo->DiasDeProtesto(), 2, titulo) : std::string("99");

  // The sequence is read before the new line is pushed, so with just the header present the first
  // detail is number 2. ValorMoraJuros is a plain number field in the layout and is passed already
  // in hundredths, while the currency fields receive the amount itself.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      LayoutDetalhe400Nordeste(), 400,
      {
          {"Agencia", Poem_Zeros(NumeroOuZero(OnlyNumber(c->Agencia())), 4)},
          {"Conta", Poem_Zeros(NumeroOuZero(OnlyNumber(c->Conta())), 7)},
          {"ContaDigito", Digito1(c->ContaDigito)},
          {"PercentualMulta", Poem_Zeros(static_cast<int64_t>(std::trunc(multa)), 2)},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"ValorDescontoAntecipado", titulo->ValorDesconto},
          {"Carteira", carteira},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "S" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", Instrucoes(titulo)},
          {"ValorMoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"ComplementoSacado", s->Complemento},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Mensagem", LinhaOuVazia(titulo->Mensagem, 0)},
          {"DiasProtesto", diasProtesto},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
}

// Must run last, since its number counts the lines before it: a header and three details make it
// 5.
void TVozuBancoNordeste::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoNordeste::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// An empty file throws at the first access. A missing second line reads as empty text, so a file
// with a header alone gets through to an empty loop.
void TVozuBancoNordeste::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = LayoutHeaderRetorno400Nordeste(), d = LayoutDetalheRetorno400Nordeste();
  const std::string& l0 = retorno.at(0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  // The fields are compared as numbers, so "004" equals 4; text that is no number becomes -1 and
  // is refused. The test comes before any change to the assignor or the titles.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", l0));
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", l0));
  const std::string digitoConta = LerCampoCNAB(h, "ContaDigito", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  // A day of "00" means no date, and the earlier value is kept.
  if (CampoLinha(l0, 95, 96) != "00") boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataGravacao", l0));
  if (CampoLinha(l0, 120, 121) != "00") boleto->DataCreditoLanc = DataRetorno(LerCampoCNAB(h, "DataCredito", l0));

  // An individual's number is the inscription's last eleven characters.
  const int64_t tipoInscricao = LerNumeroCNAB(d, "TipoInscricao", l1);
  const std::string cnpjcpf = Trim(tipoInscricao == 11 ? CampoLinha(l1, 7, 17) : CampoLinha(l1, 4, 17));

  // This must run before the setters below; afterwards the assignor would hold the file's own
  // values and the comparison would mean nothing.
  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);

  // The file's assignor replaces the configured one, checked or not.
  if (tipoInscricao == 1 || tipoInscricao == 11) c->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  // Both the short and the length-like codes are accepted: 1 or 11 for a person, 2 or 14 for a
  // company. Another code keeps the configured kind.
  if (tipoInscricao == 2 || tipoInscricao == 14) c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  // The return header has no field for the branch digit, so a digit configured earlier must not
  // survive beside the new branch.
  c->AgenciaDigito = "0";
  c->SetConta(conta);
  c->ContaDigito = digitoConta;

  // Cleared after the bank test, so a file of another bank leaves the present titles in place.
  boleto->ListadeBoletos()->Clear();
  // The fields are found by name once here, and the loop then reads each line without searching
  // the layout again.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(d, "ValorDocumento");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(d, "ValorDespesaCobranca");
  const TCampoCNAB& cValorOutrasDespesas = CampoExistenteCNAB(d, "ValorOutrasDespesas");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(d, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(d, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(d, "ValorDesconto");
  const TCampoCNAB& cValorRecebido = CampoExistenteCNAB(d, "ValorRecebido");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(d, "ValorMoraJuros");
  const TCampoCNAB& cNossoNumero = CampoExistenteCNAB(d, "NossoNumero");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(d, "Carteira");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(d, "DataCredito");
  // The first and last lines are header and trailer, so five lines give three candidates. Writing
  // i + 1 on the left avoids size() - 1, which wraps around on an empty vector.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cNumeroDocumento, l));
    const TVozuTipoOcorrencia tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, l)));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    const bool liquidado = tipo == T::toRetornoLiquidado;

    // The loop below indexes this text without a bounds test, so it has to span the whole field of
    // 77 characters.
    const std::string erros = LerCampoCNAB(kErrosRetorno, l);
    for (int p = kPrimeiraPosicaoErroNordeste; p <= kUltimaPosicaoErroNordeste; ++p) {
      // A settlement holds its credit date in 296-301.
      if (liquidado && p >= cDataCredito.Inicio && p <= cDataCredito.Fim()) continue;
      // Position 280 is index 0 and position 300 is index 20. Each '1' adds its own text, so one
      // title can gather several.
      if (erros[static_cast<size_t>(p - kPrimeiraPosicaoErroNordeste)] == '1')
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoErroPosicao(p));
    }

    if (LerCampoCNAB(cDataOcorrencia, l).substr(0, 2) != "00") titulo->DataOcorrencia = DataRetorno(LerCampoCNAB(cDataOcorrencia, l));
    if (LerCampoCNAB(cVencimento, l).substr(0, 2) != "00") titulo->SetVencimento(DataRetorno(LerCampoCNAB(cVencimento, l)));
    titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);
    titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
    titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    titulo->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    titulo->SetNossoNumero(LerCampoCNAB(cNossoNumero, l));
    titulo->SetCarteira(LerCampoCNAB(cCarteira, l));
    // Outside a settlement these positions hold error flags, which must not be read as a date;
    // zeros leave the date unset.
    if (liquidado && LerNumeroCNAB(cDataCredito, l) != 0) titulo->DataCredito = DataRetorno(LerCampoCNAB(cDataCredito, l));
  }
}

}  // namespace vero::boleto
