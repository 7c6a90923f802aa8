/*
 * Issues boletos under bank 033 while exchanging CNAB 400 files with Sofisa, 637. The constructor
 * sets the numbers, sizes, occurrence tables and layouts that the inherited methods work from. The
 * barcode, the printed number and the remittance detail share DigitoNossoNumero, so a change there
 * reaches all three. Remittance details go through the shared Sofisa helpers, and returns go
 * through the shared reader, which is given this layout's table and two callbacks. Some methods
 * change the title they are given, as noted at each.
 */
#include "boleto/banks/VozuBancoSofisaSantander.h"

#include "boleto/banks/VozuBancoSofisaComum.h"
#include "boleto/banks/tabelas/VozuBancoSofisaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// The nosso número fills 74 to 85 and its digit 86, as separate fields, so the number must be
// passed without the digit.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 18, 20, F::Texto}),
    IncluirCampo({"Zeros", 63, 11, F::Numero, "00000000000"}),
    IncluirCampo({"NossoNumero", 74, 12, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 86, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"Multa", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    // Written as stored: a code of two digits keeps its first.
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "033"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Sofisa Santander", R::Detalhe400, kDifDetalhe400};
  return t;
}

// Motivos and DataCredito are removed from the standard detail and put back at this layout's own
// positions. Six characters for Motivos make room for three reasons of two.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 11, F::Texto}),
    IncluirCampo({"NossoNumeroCorrespondente", 95, 12, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"AgenciaDigito", 173, 1, F::Texto}),
    IncluirCampo({"Especie", 174, 2, F::Numero}),
    RemoverCampo("DataCredito"),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 378, 6, F::Texto}),
    IncluirCampo({"DataCredito", 386, 6, F::Data}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Sofisa Santander", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// The struct holds the addresses of the table functions, not the tables, so each table is built
// when first asked for. Being static, it outlives the reference returned.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{.Detalhe400 = &Detalhe400, .Retorno400 = &DetalheRetorno400};
  return kLayouts;
}

// These codes are not those of the Itaú layout: LC is 07 here and 04 there, DS is 06 here and 12
// there. An unknown kind is returned as it came.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
      {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"},
  };
  const std::string chave = vero::rtl::Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (chave == sigla) return std::string(codigo);
  return especie;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSofisaSantander(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSofisaSantander>(owner);
}

// Both numbers matter for returns, since ProcessarRetorno400 accepts a header with either of them.
// The size of 12 for the nosso número agrees with the padding used for its digit, its printed form
// and its field in the detail.
TVozuBancoSofisaSantander::TVozuBancoSofisaSantander(TVozuBanco* owner) : TVozuBancoSofisaComum(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasSofisaSantander);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 7;
  Nome = "Banco Sofisa";
  Numero = 33;
  TamanhoMaximoNossoNum = 12;
  TamanhoCarteira = 4;
  TamanhoConta = 10;
  NumeroCorrespondente = 637;
}

// Numbers outside the three pairs pass through unchanged, so a carteira already stored as 4, 5 or
// 6 gives the same code as 101, 102 or 201.
int64_t TVozuBancoSofisaSantander::CodigoCarteira(const std::string& carteira) {
  const int64_t numero = NumeroOuZero(carteira);
  return numero == 101 ? 4 : numero == 102 ? 5 : numero == 201 ? 6 : numero;
}

// The calculator is obtained by reference, not created here, so it is set up again on each call
// and its result is read straight after Calcular.
std::string TVozuBancoSofisaSantander::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.Documento = PadLeft(titulo->GetNossoNumero(), 12, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// Reaches the shared return reader as its Motivo callback.
std::string TVozuBancoSofisaSantander::DescricaoMotivoRetorno(T tipo, const std::string& motivo) {
  return MotivoSofisa(tipo, motivo, "?? Código de motivo não reconhecido!", false);
}

// The text is bank and currency, due factor, ten digits of value, then a fixed 9, seven of
// assignor code, thirteen of nosso número with its digit, a 0 and three of Modalidade. That makes
// 43 digits with a four-digit factor, and the check digit brings it to 44. The raw value is in
// ten-thousandths, so adding 50 before dividing rounds to cents: 123.4567 is 1234567 and gives
// 12346.
std::string TVozuBancoSofisaSantander::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string texto = "0339" + FatorVencimento(titulo->Vencimento()) +
                            IntToStrZero((titulo->ValorDocumento().Raw() + 50) / 100, 10) + "9" +
                            PadLeft(vero::rtl::Trim(c->CodigoCedente), 7, '0') +
                            PadLeft(titulo->GetNossoNumero() + DigitoNossoNumero(titulo), 13, '0') + "0" +
                            PadLeft(vero::rtl::Trim(c->Modalidade), 3, '0');
  return InserirDigitoCodigoBarras(texto);
}

// Besides formatting, this rewrites a carteira stored as 4, 5 or 6 on the title as 101, 102 or
// 201. CodigoCarteira maps these back, so the remittance code is the same before and after. The
// number 123 prints as 000000000123, a space and the digit.
std::string TVozuBancoSofisaSantander::FormataNossoNumero(TVozuTitulo* titulo) {
  const int64_t codigo = NumeroOuZero(titulo->Carteira());
  if (codigo == 4) titulo->SetCarteira("101");
  else if (codigo == 5) titulo->SetCarteira("102");
  else if (codigo == 6) titulo->SetCarteira("201");
  return PadLeft(titulo->GetNossoNumero(), 12, '0') + " " + DigitoNossoNumero(titulo);
}

// With branch 1234, digit 5 and code 678 this gives "1234-5/678"; without a branch digit the code
// stands alone.
std::string TVozuBancoSofisaSantander::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  if (c->AgenciaDigito.empty()) return c->CodigoCedente;
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->CodigoCedente;
}

void TVozuBancoSofisaSantander::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const int64_t carteira = CodigoCarteira(titulo->Carteira());
  // Only code 5, carteira 102, names the collecting branch, its digits followed by the branch
  // digit: 1234 and 5 give "12345". The others send zeros.
  const std::string agencia = carteira == 5 ? OnlyNumber(c->Agencia()) + c->AgenciaDigito : "00000";
  std::string dias = "00";
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    dias = DiasAposVencimentoSofisa(titulo, titulo->DataProtesto());
    const std::string i1 = vero::rtl::Trim(titulo->Instrucao1), i2 = vero::rtl::Trim(titulo->Instrucao2);
    // The protest code goes only into a blank first instruction. One that is already filled is
    // kept, though the days of protest are still sent.
    if (i1 != "06" && i2 != "06" && i1.empty()) titulo->Instrucao1 = "06";
  }
  // The layout leaves no room for a second instruction.
  titulo->Instrucao2 = "00";
  const std::string nosso = titulo->GetNossoNumero();
  // Without an invoice the key stays empty, and the detail is then written with 400 positions
  // instead of 444.
  const std::string chave =
      titulo->ListaDadosNFe()->Count() > 0 ? titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe : std::string();
  const TVozuSacado* s = titulo->Sacado();
  const vero::rtl::TDateTime desconto =
      titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? vero::rtl::TDateTime(0) : titulo->DataDesconto;
  // Comes after both instructions are settled, because it copies them from the title.
  TValoresCNAB valores = ValoresDetalheSofisa(*this, titulo, dias, static_cast<int64_t>(remessa.size()) + 1);
  // The field holds the last 12 digits of a longer number. Where the payer has no guarantor, the
  // assignor's name fills that field.
  valores.insert(valores.end(), {
                                    {"NossoNumero", nosso.size() > 12 ? nosso.substr(nosso.size() - 12) : nosso},
                                    {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
                                    {"Carteira", std::to_string(carteira)},
                                    {"NumeroDocumento", OnlyAlphaNum(titulo->NumeroDocumento)},
                                    {"AgenciaCobradora", agencia},
                                    {"EspecieDoc", PadLeft(CodigoEspecie(titulo->EspecieDoc), 2, ' ')},
                                    {"DataDesconto", TValorCNAB::Data(desconto)},
                                    {"EnderecoSacado", s->Logradouro + " " + s->Numero},
                                    {"NomeAvalista", !s->NomeAvalista().empty() ? s->NomeAvalista() : c->Nome},
                                });
  AcrescentarDetalheSofisa(*this, titulo, Detalhe400(), valores, chave, remessa);
}

void TVozuBancoSofisaSantander::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // Reads the same positions where the remittance header writes 637. An unreadable number becomes
  // -1, which matches neither accepted bank, and the file is refused before any state changes.
  const int64_t banco = NumeroOuPadrao(CampoLinha(retorno.at(0), 77, 79), -1);
  if (banco != Numero && banco != NumeroCorrespondente)
    throw vero::rtl::Exception(VidoZizave()->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  // The callback that captures this is used only while the reader runs, so it cannot outlive the
  // bank object. With LeNumeroArquivo false, the boleto's file number is left as it was.
  LerRetornoSofisa400(*this, retorno,
                      {
                          .Detalhe = DetalheRetorno400(),
                          .CodigoPessoaFisica = 1,
                          .LeNumeroArquivo = false,
                          .SeuNumeroAparado = false,
                          .NossoNumero = [](const std::string& l) { return LerCampoCNAB(DetalheRetorno400(), "NossoNumero", l); },
                          .Motivo = [this](T tipo, const std::string& m) { return DescricaoMotivoRetorno(tipo, m); },
                      });
}

// The base reader runs first, so an exception of its own is the one the caller sees. If it
// returns, the call still ends in the exception below.
void TVozuBancoSofisaSantander::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVozuBancoClass::ProcessarRetorno240(retorno);
  throw vero::rtl::Exception("Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!");
}

}  // namespace vero::boleto
