/*
 * Builds the CNAB 400 and CNAB 240 remittance records for bank 091 by listing how its layouts
 * differ from the standard ones and pairing field names with values from the title, its payer and
 * the assignor. The constructor hands the layouts and occurrence tables to the base class, and the
 * detail methods feed them to MontarRegistroCNAB. In the 240 path, MontarDetalheRemessa240 works
 * out the fine and MontarSegmentos240 assembles segments P, Q and, when there is a fine, R.
 * Sequence numbers come from the records already in the remittance for 400 and from the title's
 * place in the list for 240, so titles must be listed before they are written.
 */
#include "boleto/banks/VozuBancoUnicredRS.h"

#include "boleto/banks/tabelas/VozuBancoUnicredRSOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Unicred";

// Edits to the standard 400 detail: a field is dropped, redefined or added, given as name, first
// column, width, kind and sometimes a fixed value. The added Agencia starts at 2 with width 5, so
// it ends at 6 and AgenciaDigito takes 7; changing one width means moving its neighbours. The
// names must match those that MontarDetalheRemessa400 fills in.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("ValorIOF"),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    TrocarCampo({"CidadeSacado", 335, 20, F::Texto}),
    TrocarCampo({"UFSacado", 355, 2, F::Texto}),
    IncluirCampo({"Agencia", 2, 5, F::Numero}),
    IncluirCampo({"AgenciaDigito", 7, 1, F::Texto}),
    IncluirCampo({"Conta", 8, 12, F::Numero}),
    IncluirCampo({"ContaDigito", 20, 1, F::Texto}),
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"AgenciaConta", 25, 13, F::Texto}),
    IncluirCampo({"Banco", 63, 3, F::Numero}),
    IncluirCampo({"Zeros66", 66, 2, F::Numero, "00"}),
    IncluirCampo({"NossoNumeroDigito", 68, 15, F::Numero}),
    IncluirCampo({"ValorDescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"Zero93", 93, 1, F::Numero, "0"}),
    IncluirCampo({"Zero106", 106, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros140", 140, 11, F::Numero, "0"}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"NossoNumero", 193, 10, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 203, 1, F::Texto}),
    IncluirCampo({"Zeros204", 204, 2, F::Numero, "00"}),
};
// The merged layout is built on the first call and kept in a static, so later titles reuse it.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Zero37 and EspecieDoc carry fixed values here, and MontarSegmentos240 passes nothing for them.
// The number field runs from 38 to 48: ten characters for the number and one for its digit.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("FormaCadastramento"),
    RemoverCampo("TipoDocumento"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("AgenciaCobradora"),
    RemoverCampo("DigitoAgenciaCobradora"),
    RemoverCampo("DataMora"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("CodigoBaixa"),
    RemoverCampo("DiasBaixa"),
    TrocarCampo({"NossoNumero", 38, 11, F::Texto}),
    TrocarCampo({"Carteira", 57, 2, F::Numero}),
    TrocarCampo({"EspecieDoc", 107, 1, F::Texto, "N"}),
    TrocarCampo({"CodigoProtesto", 221, 1, F::Texto}),
    IncluirCampo({"Zero37", 37, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("BancoCorrespondente"),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Segment R serves only for the fine here, so the second and third discounts and the fine date are
// dropped.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("CodigoDesconto2"), RemoverCampo("DataDesconto2"), RemoverCampo("ValorDesconto2"),
    RemoverCampo("CodigoDesconto3"), RemoverCampo("DataDesconto3"), RemoverCampo("ValorDesconto3"),
    RemoverCampo("DataMulta"),       RemoverCampo("Zeros200"),      RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),        RemoverCampo("Zeros217"),      RemoverCampo("Zero231"),
    TrocarCampo({"CodigoMulta", 66, 1, F::Texto}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Holds function addresses rather than built layouts, which lets the table be constexpr while each
// layout is still built on first use.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Detalhe400 = &Detalhe400,
  };
  return kLayouts;
}

// Punctuation is removed before the conversion, so "12.345-6" gives 123456, and a text with no
// digits gives 0.
int64_t NumeroOuZeroDe(const std::string& texto) { return NumeroOuZero(OnlyNumber(texto)); }

// A fine rate over the amount: the rate to four decimals times the amount,
// cut to four decimals, then to the cent (ties to even).
int64_t MultaPercentualEmCentavos(TVozuTitulo* titulo) {
  // The rate keeps four decimals as a fraction, which is two decimals of the percentage: 2 percent
  // becomes 0.0200, raw 200.
  const int64_t taxa = Currency::FromDouble(titulo->PercentualMulta / 100.0).Raw();
  // The product of two scaled values can exceed 64 bits, so it is formed in 128 bits and narrowed
  // only after the division by the scale.
  const auto produto = static_cast<int64_t>(static_cast<__int128>(titulo->ValorDocumento().Raw()) * taxa / Currency::Scale);
  int64_t centavos = produto / 100;
  const int64_t resto = produto % 100;
  // Two percent of 350.75 gives raw 70150, that is 701 cents and a remainder of 50; 701 is odd, so
  // the result is 702. For 250.25 it gives 50050, and 500 is even, so it stays at 500.
  if (resto > 50 || (resto == 50 && centavos % 2 != 0)) ++centavos;
  return centavos;
}

// Overrides values by name: a name already present gets the new value in place, and an unknown one
// is appended. The append comes after the inner loop has ended, so it cannot invalidate the
// iterators of that loop.
void Substituir(TValoresCNAB& valores, const TValoresCNAB& extras) {
  for (const auto& [nome, valor] : extras) {
    bool achou = false;
    for (auto& [n, v] : valores)
      if (n == nome) {
        v = valor;
        achou = true;
      }
    if (!achou) valores.emplace_back(nome, valor);
  }
}
}  // namespace

// Ownership of the new bank object passes to the caller, while owner is only handed on as a raw
// pointer.
std::unique_ptr<TVozuBancoClass> CriarBancoUnicredRS(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoUnicredRS>(owner);
}

// The record builders read Numero and the free field reads TamanhoAgencia, so a derived bank that
// sets its own values changes those outputs without overriding the builders. Numero 91 is written
// to the records as 091.
TVozuBancoUnicredRS::TVozuBancoUnicredRS(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasUnicredRS);
  Digito = 4;
  Nome = "UNICRED";
  Numero = 91;
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 3;
  IdentificacaoSistema = "113";
  PesoInicialNossoNumero = 0;
  PesoFinalNossoNumero = 7;
}

// Pads to three characters and drops the first, so "1" gives "01", "21" gives "21" and "121" also
// gives "21". An empty wallet gives "00".
std::string TVozuBancoUnicredRS::CarteiraDoisDigitos(TVozuTitulo* titulo) {
  return PadLeft(Trim(titulo->Carteira()), 3, '0').substr(1, 2);
}

// The check digit covers the two-digit wallet followed by the number. A derived class overrides
// this when its bank calculates over something else.
std::string TVozuBancoUnicredRS::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  return CarteiraDoisDigitos(titulo) + titulo->GetNossoNumero();
}

// Remainders 0 and 1 both print as "0"; only from 2 upwards is the calculated digit used.
std::string TVozuBancoUnicredRS::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto <= 1 ? "0" : std::to_string(calc.Digito);
}

std::string TVozuBancoUnicredRS::FormataNossoNumero(TVozuTitulo* titulo) {
  return CarteiraDoisDigitos(titulo) + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Joins agency (4), account with digit (10), number (10) and check digit (1), which fills the 25
// positions of the barcode's free field as long as the number comes with its full ten characters.
// Account "1234567" with digit "8" becomes "0012345678"; when account and digit exceed ten
// characters, the leftmost ones are cut.
std::string TVozuBancoUnicredRS::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') +
         PadLeft(vero::rtl::RightStr(c->Conta() + c->ContaDigito, 10), 10, '0') + titulo->GetNossoNumero() +
         DigitoNossoNumero(titulo);
}

// Any kind of interest other than daily value, monthly rate and daily rate falls to "5", including
// kinds added to the enum later.
std::string TVozuBancoUnicredRS::CodigoMoraJuros(TVozuTitulo* titulo) {
  switch (titulo->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjValorDia: return "1";
    case TVozuCodigoJuros::cjTaxaMensal: return "2";
    case TVozuCodigoJuros::cjTaxaDiaria: return "4";
    default: return "5";
  }
}

// The code tells only whether there is a discount; the different kinds of discount all give "1".
std::string TVozuBancoUnicredRS::CodigoDesconto(TVozuTitulo* titulo) {
  return titulo->CodigoDesconto == TVozuCodigoDesconto::cdSemDesconto ? "0" : "1";
}

// The result also steers MontarDetalheRemessa240, which reads "1" as an amount, "2" as a
// percentage and anything else as no fine value.
std::string TVozuBancoUnicredRS::CodigoMulta(TVozuTitulo* titulo) {
  switch (titulo->CodigoMulta) {
    case TVozuCodigoMulta::cmValorFixo: return "1";
    case TVozuCodigoMulta::cmPercentual: return "2";
    default: return "3";
  }
}

// The 400 remittance detail pads the account with this width too, so it must stay equal to the
// Conta field of that layout.
int TVozuBancoUnicredRS::DefineTamanhoContaRetorno() { return 12; }

std::string TVozuBancoUnicredRS::CodigoBeneficiarioHeader() { return Cedente()->CodigoCedente; }

// Under the 240 layout only confirmed and refused registrations get a reason text, and other kinds
// return an empty string. Under other layouts the base class looks up every kind.
std::string TVozuBancoUnicredRS::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 && tipo != T::toRetornoRegistroConfirmado &&
      tipo != T::toRetornoRegistroRecusado)
    return {};
  return TVozuBancoClass::DescricaoMotivoRejeicao(tipo, motivo);
}

// Stretches the base class's message record to 400 characters by putting zeros before its tail, so
// the tail stays in the last columns. An empty record, meaning no message, and one already long
// enough go back unchanged.
std::string TVozuBancoUnicredRS::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  std::string registro = TVozuBancoClass::ComporRegistroMensagem400(titulo, registrosGravados);
  if (registro.empty() || registro.size() >= 400) return registro;
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // The tail is the number, its digit and six closing characters. With a 390-character record, a
  // ten-character number and one digit, the insertion point is 373 and ten zeros go in there. The
  // record must be at least as long as its tail, because the subtraction is unsigned.
  const size_t inicio = registro.size() - 6 - nossoNumero.size() - digito.size();
  registro.insert(inicio, 400 - registro.size(), '0');
  return registro;
}

// Appends the title's detail record and, if there is one, its message record. The remittance must
// already hold the header and earlier records, since its size gives the sequence number.
void TVozuBancoUnicredRS::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string protestoBaixa = CodigoProtestoBaixa(titulo);
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const int tamanhoConta = DefineTamanhoContaRetorno();

  const std::string agencia = ZerosEsquerda(NumeroOuZeroDe(c->Agencia()), 5);
  // The account is first brought to seven digits because AgenciaConta needs exactly 5 + 7 + 1
  // characters: agency 1234 and account 56789-0 give "0123400567890". The separate Conta field
  // pads the same text further.
  const std::string conta = ZerosEsquerda(NumeroOuZeroDe(c->Conta()), 7);
  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Agencia", agencia},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", PadLeft(conta, tamanhoConta, '0')},
          {"ContaDigito", c->ContaDigito},
          {"Carteira", ZerosEsquerda(NumeroOuZero(Trim(titulo->Carteira())), 3)},
          {"AgenciaConta", agencia + conta + c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"Banco", ZerosEsquerda(Numero, 3)},
          {"NossoNumeroDigito", PadLeft(nossoNumero + digito, 15, '0')},
          {"ValorDescontoDiario", titulo->ValorDescontoDiario},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"ProtestoBaixa", protestoBaixa},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", titulo->DataDesconto > 0 ? FormatarData("ddmmyy", titulo->DataDesconto) : "000000"},
          {"ValorDesconto", titulo->ValorDesconto},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
  // The detail is already in the vector at this point, so the size passed on counts it and the
  // message record can take the following number.
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
}

// The difference table and layouts sit in an unnamed namespace; these two accessors let derived
// banks in other source files build on them.
TDiferencasCNAB TVozuBancoUnicredRS::DiferencasSegmentoP() { return kDifSegmentoP; }
const TLayoutsCNAB& TVozuBancoUnicredRS::LayoutsUnicred() { return LayoutsCNAB(); }

// Reserves three numbers for each title, whether or not segment R is written: the title at index 2
// starts at 7, so P, Q and R take 7, 8 and 9. The title must be in the list.
int TVozuBancoUnicredRS::PrimeiroRegistro240(TVozuTitulo* titulo) const {
  return VidoZizave()->ListadeBoletos()->IndexOf(titulo) * 3 + 1;
}

// Shared assembly of the segments: the caller chooses the P layout, may override P values through
// extrasP, and passes the fine for R already formatted. The payer and its guarantor object are
// read without a null check, so both must exist even when the title has no guarantor.
std::string TVozuBancoUnicredRS::MontarSegmentos240(TVozuTitulo* titulo, TLayoutCNAB p, const TValoresCNAB& extrasP,
                                                    const std::string& multaR) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string mora = CodigoMoraJuros(titulo);
  const std::string desconto = CodigoDesconto(titulo);
  // Without a positive discount amount, the date and value fields of segment P are written as
  // zeros, even if the title carries a discount date.
  const bool comDesconto = titulo->ValorDesconto > Currency{};
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyyyy");
  // The days follow the kind of days alone, the code also the protest date.
  const std::string tipoDias = CodigoTipoDiasProtesto(titulo);
  const std::string protesto = titulo->DataProtesto() > 0 && titulo->DiasDeProtesto() > 0 ? tipoDias : "3";
  const std::string codigoMulta = CodigoMulta(titulo);

  const std::string banco = ZerosEsquerda(Numero, 3);
  const int primeiro = PrimeiroRegistro240(titulo);
  TValoresCNAB valoresP{
      {"Banco", banco},
      {"NumeroRegistro", primeiro},
      {"Ocorrencia", ocorrencia},
      {"Agencia", PadLeft(c->Agencia(), 5, '0')},
      {"AgenciaDigito", c->AgenciaDigito},
      {"Conta", PadLeft(c->Conta(), 12, '0')},
      {"ContaDigito", PadLeft(c->ContaDigito, 1, '0')},
      {"NossoNumero", PadRight(nossoNumero + digito, 11, '0')},
      {"Carteira", PadLeft(titulo->Carteira(), 2, '0')},
      {"NumeroDocumento", titulo->NumeroDocumento},
      {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
      {"ValorDocumento", titulo->ValorDocumento()},
      {"Aceite", aceite},
      {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
      {"CodigoMora", mora},
      {"ValorMora", titulo->ValorMoraJuros > 0 ? CentesimosParCNAB(titulo->ValorMoraJuros) : 0},
      {"CodigoDesconto", desconto},
      {"DataDesconto", comDesconto && titulo->DataDesconto > 0 ? dataDesconto : "00000000"},
      {"ValorDesconto", comDesconto ? titulo->ValorDesconto : Currency{}},
      {"ValorAbatimento", titulo->ValorAbatimento},
      {"SeuNumero", titulo->SeuNumero},
      {"CodigoProtesto", protesto},
      {"DiasProtesto", tipoDias == "3" ? "00" : DiasRegistroCNAB(titulo->DiasDeProtesto(), 2, titulo)},
  };
  // Runs after the common values are set and before the record is built, so the caller's values
  // win over the defaults.
  Substituir(valoresP, extrasP);
  // A company counts as "2" even with no document number, a different kind of person counts as "1"
  // only with one, and otherwise "0" says there is no guarantor.
  std::string avalista = "0";
  if (a->Pessoa == TVozuPessoa::pJuridica) avalista = "2";
  else if (!a->CNPJCPF.empty()) avalista = "1";

  std::vector<std::string> segmentos;
  segmentos.push_back(MaiusculasRemessa(MontarRegistroCNAB(p, 240, valoresP)));
  segmentos.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", primeiro + 1},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 15, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero + " " + s->Complemento},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, '0')},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", avalista},
          {"CNPJCPFAvalista", PadLeft(OnlyCPFCNPJAlphaNum(a->CNPJCPF), 15, '0')},
          {"NomeAvalista", a->NomeAvalista},
      })));
  // Without a positive fine the title has only segments P and Q, and multaR is ignored.
  if (titulo->PercentualMulta > 0)
    segmentos.push_back(MaiusculasRemessa(MontarRegistroCNAB(SegmentoR(), 240,
                                                             {
                                                                 {"Banco", banco},
                                                                 {"NumeroRegistro", primeiro + 2},
                                                                 {"Ocorrencia", ocorrencia},
                                                                 {"CodigoMulta", codigoMulta},
                                                                 {"PercentualMulta", multaR},
                                                             })));
  return JuntarRegistrosCNAB(segmentos);
}

// Prepares the 15-digit fine for segment R and leaves the rest to MontarSegmentos240, with the
// standard P layout of this bank and no overrides.
std::string TVozuBancoUnicredRS::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  std::string multa(15, '0');
  if (titulo->PercentualMulta > 0) {
    // A code that is no number counts as 3, and then the fine stays at fifteen zeros.
    const int64_t codigo = NumeroOuPadrao(CodigoMulta(titulo), 3);
    // With code 1 the field is an amount. PercentualMulta is that amount itself when
    // MultaValorFixo is set; otherwise it is a rate applied to the document value, so 2 percent of
    // 1000.00 gives 2000 cents, written as "000000000002000". With code 2 the rate itself is
    // written.
    if (codigo == 1)
      multa = ZerosEsquerda(titulo->MultaValorFixo ? CentesimosParCNAB(titulo->PercentualMulta)
                                                   : MultaPercentualEmCentavos(titulo),
                            15);
    else if (codigo == 2)
      multa = ZerosEsquerda(CentesimosParCNAB(titulo->PercentualMulta), 15);
  }
  return MontarSegmentos240(titulo, SegmentoP(), {}, multa);
}

}  // namespace vero::boleto
