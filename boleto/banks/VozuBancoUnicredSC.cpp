/*
 * Turns a title into the free field, the species code and the CNAB 400 lines used with bank 237,
 * and leaves the other records and both return readers to the inherited class. The constructor
 * installs the record tables and field sizes, which the methods then read together with the
 * assignor's and the title's data. The detail method appends to the caller's list and numbers its
 * record from the list's length, so the header must already be there and titles must arrive in
 * file order.
 */
#include "boleto/banks/VozuBancoUnicredSC.h"

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "Unicred-Bradesco";

// Changes laid over the standard detail record, given as name, first position, width, format and,
// for some, a fixed value. Bairro, cidade and UF fill 335 to 394 (20 + 38 + 2 = 60), right up to
// the sequence number at 395. When moving or widening a field, check its neighbours by the same
// sum.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    TrocarCampo({"BairroSacado", 335, 20, F::Texto}),
    TrocarCampo({"CidadeSacado", 355, 38, F::Texto}),
    TrocarCampo({"UFSacado", 393, 2, F::Texto}),
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero, "009"}),
    IncluirCampo({"Zero25", 25, 1, F::Numero, "0"}),
    IncluirCampo({"Agencia", 26, 4, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"Zeros63", 63, 3, F::Numero, "000"}),
    IncluirCampo({"Multa", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"ValorDescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"Dois93", 93, 1, F::Numero, "2"}),
    IncluirCampo({"Dois106", 106, 1, F::Numero, "2"}),
    IncluirCampo({"Zeros140", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"Mensagem", 315, 12, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  // Built on the first call and then reused, so the differences are merged into the standard once
  // and not for each title.
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  static const TLayoutsCNAB kLayouts = [] {
    // Works on a copy of the inherited tables, so replacing the detail entry here leaves the
    // parent layout's own set as it was.
    TLayoutsCNAB l = TVozuBancoUnicredRS::LayoutsUnicred();
    l.Detalhe400 = &Detalhe400;
    return l;
  }();
  return kLayouts;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoUnicredSC(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoUnicredSC>(owner);
}

TVozuBancoUnicredSC::TVozuBancoUnicredSC(TVozuBanco* owner) : TVozuBancoUnicredRS(owner) {
  // The parent constructor has already run, so this call and the assignments below replace what it
  // set. The nosso número, agency and account sizes must agree with the widths 11, 4 and 7 in the
  // detail table.
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 2;
  Nome = "BRADESCO";
  Numero = 237;
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 3;
  IdentificacaoSistema = "MX";
  PesoFinalNossoNumero = 7;
}

// Joins agency (4), carteira (2), nosso número (11), account (7) and a closing zero: 25 positions.
// The carteira loses its first character, so "009" contributes "09", and of a long account only
// the last seven characters are used.
std::string TVozuBancoUnicredSC::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& carteira = titulo->Carteira();
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') +
         PadLeft(carteira.size() > 1 ? carteira.substr(1, 2) : std::string(), 2, '0') +
         PadLeft(titulo->GetNossoNumero(), 11, '0') + PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

std::string TVozuBancoUnicredSC::CodigoEspecieDoc(TVozuTitulo* titulo) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
      {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"},
  };
  const std::string especie = Trim(titulo->EspecieDoc);
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  // A species outside the table goes out exactly as the title holds it, so a title that already
  // carries a code such as "01" keeps it.
  return titulo->EspecieDoc;
}

void TVozuBancoUnicredSC::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string nossoNumero, digito;
  // The number and its digit come from the inherited calculation as a pair and are written side by
  // side, at 71 to 81 and at 82.
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string protestoBaixa = CodigoProtestoBaixa(titulo);
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  // One flag drives both fine fields, so code "2" goes with a rate and code "0" with a zero rate.
  const bool comMulta = titulo->PercentualMulta > 0;
  const std::string mensagem = LinhaOuVazia(titulo->Mensagem, 0);

  // Fields with a fixed value in the table, such as Carteira and Dois93, are not passed here.
  // DataDesconto is a text field in this layout, so the date arrives already formatted, or as six
  // zeros when there is none. The sequence is taken before the record is appended: with just the
  // header in the list it is 1 + 1 = 2.
  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Agencia", ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Agencia())), 4)},
          {"Conta", ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Conta())), 7)},
          {"ContaDigito", c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"Multa", comMulta ? "2" : "0"},
          {"PercentualMulta", comMulta ? CentesimosParCNAB(titulo->PercentualMulta) : 0},
          {"NossoNumero", PadLeft(nossoNumero, 11, '0')},
          {"DigitoNossoNumero", digito},
          {"ValorDescontoDiario", titulo->ValorDescontoDiario},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"ProtestoBaixa", protestoBaixa},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", titulo->DataDesconto > 0 ? FormatarData("ddmmyy", titulo->DataDesconto) : "000000"},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"Mensagem", mensagem},
          {"CEPSacado", s->CEP},
          {"BairroSacado", s->Bairro},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
  // Must follow the push above, because the size passed on counts the detail just written. An
  // empty result means the title has no message record, and nothing is appended, so the numbering
  // stays unbroken.
  const std::string registroMensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!registroMensagem.empty()) remessa.push_back(MaiusculasRemessa(registroMensagem));
}

}  // namespace vero::boleto
