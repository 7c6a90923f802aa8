/*
 * Builds Citibank's printed fields, barcode and CNAB 240 remittance, describing the bank's records
 * as differences from the standard ones and filling them by field name. The constructor hands the
 * layout table to the base class, and the remittance methods then work from those layouts. A
 * remittance runs in a fixed order: header, one detail per title, trailer. The details add to
 * ValorTotalTitulos and the trailer writes that sum and clears it, so two remittances must not be
 * interleaved on one object. A single modulo-11 routine supplies the digit for the printed number,
 * the free field and segment P.
 */
#include "boleto/banks/VozuBancoCitiBank.h"

#include <cmath>

#include "boleto/banks/VozuBancoUniprime.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::Trim;

namespace {
// Each replacement gives a field's name, first position, width, type and, where present, a default
// value. The header method passes no Agencia, so positions 53 to 57 go out as zeros.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    TrocarCampo({"Agencia", 53, 5, F::Numero, "00000"}),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "CITIBANK"}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "040"}),
    TrocarCampo({"Densidade", 167, 5, F::Numero, "01600"}),
};
TLayoutCNAB HeaderArquivo240() {
  // The static is built on the first call and reused afterwards; the other layout functions with a
  // difference table work the same way.
  static const TLayoutBancoCNAB t{"Citibank", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The remittance number is passed to the file header only, which is why NumeroRemessa defaults to
// eight zeros in the lot header.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    TrocarCampo({"VersaoLote", 14, 3, F::Numero, "030"}),
    TrocarCampo({"Agencia", 54, 5, F::Numero, "00000"}),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NumeroRemessa", 184, 8, F::Numero, "00000000"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Citibank", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// NossoNumero takes positions 38 to 49: eleven digits and the check digit fill its twelve
// characters. The detail method passes no CodigoMora, DataMora or CodigoDesconto, so their
// defaults apply to every title; one without a discount still carries code 1, beside a zero date
// and value.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"Agencia", 18, 5, F::Numero, "00000"}),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    TrocarCampo({"NossoNumero", 38, 12, F::Texto}),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
    RemoverCampo("TipoDocumento"),
    TrocarCampo({"NumeroDocumento", 63, 10, F::Texto}),
    RemoverCampo("DigitoAgenciaCobradora"),
    TrocarCampo({"CodigoMora", 118, 1, F::Texto, "1"}),
    TrocarCampo({"DataMora", 119, 8, F::Numero, "00000000"}),
    TrocarCampo({"CodigoDesconto", 142, 1, F::Numero, "1"}),
    RemoverCampo("DiasBaixa"),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Citibank", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    IncluirCampo({"Zeros213", 213, 3, F::Numero, "000"}),
    IncluirCampo({"Zeros216", 216, 3, F::Numero, "000"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Citibank", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Both trailers use the standard record unchanged, as the bank number, counts and total are all
// they receive.
TLayoutCNAB TrailerLote240() { return PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240); }
TLayoutCNAB TrailerArquivo240() { return PadraoCNAB(TRegistroPadraoCNAB::TrailerArquivo240); }

const TLayoutsCNAB& LayoutsCNAB() {
  // Designated initializers must follow the order in which TLayoutsCNAB declares its members, or
  // this does not compile. Static storage keeps the returned reference valid.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .TrailerLote240 = &TrailerLote240,
      .TrailerArquivo240 = &TrailerArquivo240,
  };
  return kLayouts;
}

constexpr std::pair<T, std::string_view> kMovimentos[] = {
    {T::toRemessaBaixar, "02"},           {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaProtestar, "09"},         {T::toRemessaSustarProtesto, "11"},
};

// Anything other than pFisica counts as a company here, while TipoPessoa below keeps a third code,
// 9, for payers and guarantors that are neither.
std::string TipoInscricaoCedente(const TVozuCedente* c) {
  return c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

std::string TipoPessoa(TVozuPessoa p) {
  if (p == TVozuPessoa::pFisica) return "1";
  if (p == TVozuPessoa::pJuridica) return "2";
  return "9";
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoCitiBank(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoCitiBank>(owner);
}

TVozuBancoCitiBank::TVozuBancoCitiBank(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 5;
  Nome = "CITIBANK";
  Numero = 745;
  // Eleven digits plus the check digit make the twelve characters of segment P, and the three of
  // the portfolio match the padding in the free field. Changing either size means revisiting both
  // places.
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 5;
  TamanhoConta = 12;
  TamanhoCarteira = 3;
}

std::string TVozuBancoCitiBank::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  // The calculator comes by reference, so settings from an earlier use could linger; the standard
  // setup is applied before the weight limit and the number are set.
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  // Remainders 0 and 1 would give 11 and 10, which do not fit one character, so both become 0. A
  // remainder of 2 gives 9 and one of 10 gives 1.
  return calc.Resto < 2 ? std::string("0") : std::to_string(11 - calc.Resto);
}

std::string TVozuBancoCitiBank::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoCitiBank::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // A hyphen appears only before a digit that is not blank: branch 01234 without a digit and
  // account 567 with digit 8 print as 01234/567-8.
  return vero::rtl::RightStr(c->Agencia(), 5) + (Trim(c->AgenciaDigito).empty() ? "" : "-") + c->AgenciaDigito + "/" +
         c->Conta() + (Trim(c->ContaDigito).empty() ? "" : "-") + c->ContaDigito;
}

std::string TVozuBancoCitiBank::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string a = OnlyNumber(c->Conta() + c->ContaDigito);
  const std::string nossoNumero = titulo->GetNossoNumero();
  // The first digit of the account is dropped: 012345678 with digit 9 contributes 123456789. The
  // size test matters because substr(1) on an empty string throws. With an eleven-digit nosso
  // número the parts add up to 1 + 3 + 9 + 11 + 1 = 25 positions.
  return "3" + PadLeft(titulo->Carteira(), 3, '0') + (a.size() > 1 ? a.substr(1, 9) : std::string()) +
         nossoNumero.substr(0, 12) + DigitoNossoNumero(titulo);
}

std::string TVozuBancoCitiBank::ComporCodigoBarras(TVozuTitulo* titulo) {
  // Bank, currency, factor, amount in cents and free field give 3 + 1 + 4 + 10 + 25 = 43 digits;
  // the general digit inserted afterwards makes 44.
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             IntToStrZero(CentavosParCNAB(titulo->ValorDocumento()), 10) + ComporCampoLivre(titulo);
  // An account and digit of fewer than ten digits would shorten the free field.
  return InserirDigitoCodigoBarras(codigo);
}

std::string TVozuBancoCitiBank::CodigoMovimento(TVozuTipoOcorrencia tipo) {
  for (const auto& [t, codigo] : kMovimentos)
    if (t == tipo) return std::string(codigo);
  return "01";
}

std::string TVozuBancoCitiBank::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // The clock is read once so that the date and time in the file header and the date in the lot
  // header agree even around midnight.
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string inscricao = TipoInscricaoCedente(c);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string conta = OnlyNumber(c->Conta());
  // File header and lot header leave as one string, which the trailer's arithmetic counts as a
  // single entry.
  return JuntarRegistrosCNAB({
      MontarRegistroCNAB(LayoutHeaderArquivo240(), 240,
                         {
                             {"Banco", Numero},
                             {"TipoInscricao", inscricao},
                             {"CNPJCPF", cnpjcpf},
                             {"Convenio", c->CodigoCedente},
                             {"Conta", conta},
                             {"NomeCedente", c->Nome},
                             {"DataGeracao", TValorCNAB::Data(agora)},
                             {"HoraGeracao", FormatarData("hhnnss", agora)},
                             {"NumeroRemessa", numeroRemessa},
                         }),
      MontarRegistroCNAB(LayoutHeaderLote240(), 240,
                         {
                             {"Banco", Numero},
                             {"TipoInscricao", inscricao},
                             {"CNPJCPF", cnpjcpf},
                             {"Convenio", c->CodigoCedente},
                             {"Conta", conta},
                             {"NomeCedente", c->Nome},
                             {"DataGravacao", TValorCNAB::Data(agora)},
                         }),
  });
}

std::string TVozuBancoCitiBank::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // Worked out once for both segments, so a title's P and Q records cannot carry different
  // movement codes.
  const std::string movimento = CodigoMovimento(titulo->OcorrenciaOriginal()->Tipo);
  // Upper case lets "dm" match as well: DM and DMI become 03, any other kind 99.
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);

  // Protest is requested only when its date falls after the due date: due on the 10th and
  // protested on the 15th gives code 1 and "05". Otherwise code 3 and "00" stand.
  std::string codigoProtesto = "3", diasProtesto = "00";
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    codigoProtesto = "1";
    diasProtesto = PadLeft(std::to_string(DiasEntre(titulo->Vencimento(), titulo->DataProtesto())), 2, '0');
  }
  // Other issuers have no code: the field keeps its fill.
  std::string emissor;
  if (c->ResponEmissao == TVozuResponEmissao::tbCliEmite) emissor = "2";
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite) emissor = "1";

  std::string endereco = s->Logradouro;
  if (!s->Numero.empty()) endereco += ", " + s->Numero;
  // An empty or all-zero tax number padded to fifteen characters equals fifteen zeros, which means
  // no guarantor and type 0.
  const bool semAvalista = PadRight(a->CNPJCPF, 15, '0') == std::string(15, '0');

  // Raw() counts ten-thousandths, so the sum is made in whole units and rounding errors of the
  // double do not pile up: 10.10 plus 5.25 is 101000 + 52500 = 153500, or 15.35. Calling this
  // method twice for a title counts its amount twice.
  ValorTotalTitulos =
      (std::round(ValorTotalTitulos * 10000) + static_cast<double>(titulo->ValorDocumento().Raw())) / 10000;

  // Record numbers come from the title's place in the list, not from the order of calls: index 0
  // gives 1 and 2, index 1 gives 3 and 4. Titles must therefore be written in list order to keep
  // the sequence rising.
  const int indice = VidoZizave()->ListadeBoletos()->IndexOf(titulo);
  const std::string cep = PadLeft(OnlyNumber(s->CEP), 8, '0');
  return JuntarRegistrosCNAB({
      MontarRegistroCNAB(
          LayoutSegmentoP(), 240,
          {
              {"Banco", Numero},
              {"NumeroRegistro", 2 * indice + 1},
              {"Ocorrencia", movimento},
              {"Conta", OnlyNumber(c->Conta())},
              {"NossoNumero", titulo->GetNossoNumero() + DigitoNossoNumero(titulo)},
              {"Carteira", c->Modalidade.substr(0, 1)},
              {"EmissaoBoleto", emissor},
              {"DistribuicaoBoleto", emissor},
              {"NumeroDocumento", titulo->NumeroDocumento},
              {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
              {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
              {"EspecieDoc", especie == "DM" || especie == "DMI" ? "03" : "99"},
              {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
              {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
              {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
              {"DataDesconto", titulo->ValorDesconto == Currency{} ? std::string("00000000")
                                                                   : FormatarData("ddmmyyyy", titulo->Vencimento())},
              {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
              {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
              {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
              {"SeuNumero", titulo->NumeroDocumento},
              {"CodigoProtesto", codigoProtesto},
              {"DiasProtesto", diasProtesto},
              {"CodigoBaixa", titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento() ? "1" : "2"},
          }),
      MontarRegistroCNAB(LayoutSegmentoQ(), 240,
                         {
                             {"Banco", Numero},
                             {"NumeroRegistro", 2 * indice + 2},
                             {"Ocorrencia", movimento},
                             {"TipoInscricaoSacado", TipoPessoa(s->Pessoa)},
                             {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
                             {"NomeSacado", s->NomeSacado},
                             {"EnderecoSacado", Trim(endereco)},
                             {"BairroSacado", s->Bairro},
                             {"CEPSacado", cep},
                             {"CidadeSacado", s->Cidade},
                             {"UFSacado", s->UF},
                             {"TipoInscricaoAvalista", semAvalista ? "0" : TipoPessoa(a->Pessoa)},
                             {"CNPJCPFAvalista", PadRight(a->CNPJCPF, 15, '0')},
                             {"NomeAvalista", a->NomeAvalista},
                         }),
  });
}

std::string TVozuBancoCitiBank::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  // The vector must hold the header entry and one entry per title. With three titles it has four
  // entries and n is 3: the lot counts 2 * 3 + 2 = 8 records, its own header and trailer included,
  // and the file 2 * 3 + 4 = 10.
  const int64_t n = static_cast<int64_t>(remessa.size()) - 1;
  const std::string texto = JuntarRegistrosCNAB({
      MontarRegistroCNAB(LayoutTrailerLote240(), 240,
                         {
                             {"Banco", Numero},
                             {"QtdeRegistros", 2 * n + 2},
                             {"QtdeSimples", n},
                             {"ValorSimples", CentesimosParCNAB(ValorTotalTitulos)},
                         }),
      MontarRegistroCNAB(LayoutTrailerArquivo240(), 240, {{"Banco", Numero}, {"QtdeRegistros", 2 * n + 4}}),
  });
  // Cleared only after the total has been written, so the next remittance starts from zero.
  ValorTotalTitulos = 0;
  return texto;
}

// The base would write a header and a trailer around no titles at all.
void TVozuBancoCitiBank::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {
  throw EVidoZizave("Remessa CNAB400 não disponível para o " + Nome);
}

}  // namespace vero::boleto
