/*
 * Fits Banco Sofisa into the code it shares with related banks: this class supplies column tables,
 * carteira and kind codes, the nosso número digit and the bar code, while helpers from the common
 * header fill and read the records. For a remittance, the common values come first, this bank's
 * are added to them, and one helper appends the result. For a return, the common reader calls back
 * into this class for the nosso número and the reason texts. Carteira codes exist in a short and a
 * three-digit form, and the check digit depends on which one the title holds. Returns in CNAB 240
 * end in an exception.
 */
#include "boleto/banks/VozuBancoSofisa.h"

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
// The nosso número takes columns 63 to 72 and its digit column 73, next to it; the return table
// reads the same eleven columns as one field. The payer's name is cut to 30 characters.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 73, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"Multa", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "637"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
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
  static const TLayoutBancoCNAB t{"Sofisa", R::Detalhe400, kDifDetalhe400};
  return t;
}

// Motivos and DataCredito are removed under their standard columns and included again at this
// bank's, keeping the names by which they are looked up.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 11, F::Texto}),
    IncluirCampo({"NossoNumeroCorrespondente", 95, 13, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"AgenciaDigito", 173, 1, F::Texto}),
    IncluirCampo({"Especie", 174, 2, F::Numero}),
    RemoverCampo("DataCredito"),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 378, 6, F::Texto}),
    IncluirCampo({"DataCredito", 386, 6, F::Data}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Sofisa", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Registers a detail and a return layout. The table is static, so the reference stays valid after
// the call.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{.Detalhe400 = &Detalhe400, .Retorno400 = &DetalheRetorno400};
  return kLayouts;
}

// The comparison ignores outer blanks, so " DM " gives "01". An unknown kind comes back as given,
// blanks included, which lets a ready-made code through.
std::string CodigoEspecie(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"},
      {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OU", "99"},
  };
  const std::string chave = vero::rtl::Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (chave == sigla) return std::string(codigo);
  return especie;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSofisa(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSofisa>(owner);
}

// The common constructor runs first, so the values set here replace whatever it chose. The nosso
// número length of 10 is a starting value: LerNossoNumeroRetorno rewrites it.
TVozuBancoSofisa::TVozuBancoSofisa(TVozuBanco* owner) : TVozuBancoSofisaComum(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasSofisa);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 9;
  Nome = "Banco Sofisa";
  Numero = 637;
  TamanhoMaximoNossoNum = 10;
  TamanhoCarteira = 3;
  TamanhoConta = 10;
}

// Translates the three-digit carteira into the one-digit code of column 108. Numbers not listed,
// and text that is no number, give 1.
int TVozuBancoSofisa::CodigoCarteira(const std::string& carteira) {
  switch (NumeroOuZero(carteira)) {
    case 101: return 4;
    case 102: return 5;
    case 201:
    case 121: return 6;
    default: return 1;
  }
}

// The nosso-número length stays as the last return line left it.
std::string TVozuBancoSofisa::LerNossoNumeroRetorno(const std::string& linha) {
  TamanhoMaximoNossoNum = VidoZizave()->LerNossoNumeroCompleto ? 11 : 10;
  const int de = DefinePosicaoNossoNumeroRetorno();
  // Both ends are included: from 63, a length of 10 ends at column 72, and a length of 11 at 73,
  // which brings the check digit along.
  return CampoLinha(linha, de, de + TamanhoMaximoNossoNum - 1);
}

int TVozuBancoSofisa::DefinePosicaoNossoNumeroRetorno() { return 63; }

// Modulo 10, weights 2 and 1 from the right, the digits of each product
// summed; a character that is no digit adds nothing but keeps its weight.
std::string TVozuBancoSofisa::DigitoNossoNumero(TVozuTitulo* titulo) {
  // For branch 1, carteira 121 and number 0000000001 the text is "00011210000000001". From the
  // right, the digits that are not zero add 2, 2, 2, 2 and 1, which makes 9, so the digit is 1.
  const std::string texto = PadLeft(Cedente()->Agencia(), 4, '0') + vero::rtl::Trim(titulo->Carteira()) +
                            titulo->GetNossoNumero();
  int soma = 0;
  int peso = 2;
  for (auto it = texto.rbegin(); it != texto.rend(); ++it) {
    if (*it >= '0' && *it <= '9') {
      const int produto = (*it - '0') * peso;
      // Adds the digits of a two-digit product: 7 times 2 is 14 and adds 5.
      soma += produto / 10 + produto % 10;
    }
    peso = peso == 2 ? 1 : 2;
  }
  // A sum that is a multiple of ten gives 10 here, which is written as 0.
  const int digito = 10 - soma % 10;
  return std::to_string(digito == 10 ? 0 : digito);
}

// The test looks at the remittance layout even while a return is read: ProcessarRetorno400 hands
// this method to the reader, so describing a reason there needs LayoutRemessa to be c400.
std::string TVozuBancoSofisa::DescricaoMotivoRejeicaoTexto(T tipo, const std::string& motivo) {
  if (VidoZizave()->LayoutRemessa != TVozuLayoutRemessa::c400) throw vero::rtl::Exception("Cnab 240 não implementado!");
  return MotivoSofisa(tipo, motivo, "Código de motivo não reconhecido!", true);
}

// Builds 43 characters, and InserirDigitoCodigoBarras adds the general digit to make 44: bank and
// currency 4, due-date factor 4, amount 10, then a free field of 25 with branch 4, carteira 3,
// operation 7, number 10 and digit 1. The amount is rounded to cents from four decimals: 123.45 is
// 1234500 raw, plus 50, divided by 100, giving "0000012345".
std::string TVozuBancoSofisa::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string texto = "6379" + FatorVencimento(titulo->Vencimento()) +
                            IntToStrZero((titulo->ValorDocumento().Raw() + 50) / 100, 10) +
                            PadLeft(vero::rtl::Trim(c->Agencia()), 4, '0') + vero::rtl::Trim(titulo->Carteira()) +
                            PadLeft(c->Operacao, 7, '0') + PadLeft(titulo->GetNossoNumero(), 10, '0') +
                            DigitoNossoNumero(titulo);
  return InserirDigitoCodigoBarras(texto);
}

// Changes the title, not just the text: a short carteira code is replaced by its three-digit form
// and stays so afterwards. This has to come before DigitoNossoNumero, which includes the carteira
// in its sum.
std::string TVozuBancoSofisa::FormataNossoNumero(TVozuTitulo* titulo) {
  switch (NumeroOuZero(titulo->Carteira())) {
    case 1: titulo->SetCarteira("121"); break;
    case 4: titulo->SetCarteira("101"); break;
    case 5: titulo->SetCarteira("102"); break;
    case 6: titulo->SetCarteira("201"); break;
    default: break;
  }
  const TVozuCedente* c = Cedente();
  return PadLeft(c->Agencia(), 4, '0') + PadLeft(c->AgenciaDigito, 1, '0') + "/" + PadLeft(titulo->Carteira(), 3, '0') +
         "/" + PadLeft(titulo->GetNossoNumero(), 10, '0') + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoSofisa::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->CodigoCedente;
}

void TVozuBancoSofisa::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string nosso = titulo->GetNossoNumero();
  // The key of the first invoice is passed on; a title without invoices passes an empty text.
  const std::string chave =
      titulo->ListaDadosNFe()->Count() > 0 ? titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe : std::string();
  // The sequence number is the count of lines already written plus one, so the call has to come
  // before the record is appended.
  TValoresCNAB valores = ValoresDetalheSofisa(*this, titulo, DiasAposVencimentoSofisa(titulo, titulo->DataProtesto()),
                                              static_cast<int64_t>(remessa.size()) + 1);
  // Of a longer nosso número the last ten characters are sent: "12345678901" goes as "2345678901".
  // Without a guarantor, the assignor's name fills that field.
  valores.insert(valores.end(), {
                                    {"NossoNumero", nosso.size() > 10 ? nosso.substr(nosso.size() - 10) : nosso},
                                    {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
                                    {"Carteira", CodigoCarteira(titulo->Carteira())},
                                    {"NumeroDocumento", titulo->NumeroDocumento},
                                    {"EspecieDoc", PadLeft(CodigoEspecie(titulo->EspecieDoc), 2, ' ')},
                                    {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
                                    {"EnderecoSacado", vero::rtl::Trim(s->Logradouro + " " + s->Numero)},
                                    {"NomeAvalista", !s->NomeAvalista().empty() ? s->NomeAvalista() : c->Nome},
                                });
  AcrescentarDetalheSofisa(*this, titulo, Detalhe400(), valores, chave, remessa);
}

// Compares the bank number in columns 77 to 79 of the header before handing over, so a file from
// another bank throws before a title is read. The callbacks hold this object, and the nosso número
// one also updates TamanhoMaximoNossoNum line by line.
void TVozuBancoSofisa::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  if (NumeroOuPadrao(CampoLinha(retorno.at(0), 77, 79), -1) != Numero)
    throw vero::rtl::Exception(VidoZizave()->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  LerRetornoSofisa400(*this, retorno,
                      {
                          .Detalhe = DetalheRetorno400(),
                          .CodigoPessoaFisica = 0,
                          .LeNumeroArquivo = true,
                          .SeuNumeroAparado = true,
                          .NossoNumero = [this](const std::string& l) { return LerNossoNumeroRetorno(l); },
                          .Motivo = [this](T tipo, const std::string& m) { return DescricaoMotivoRejeicaoTexto(tipo, m); },
                      });
}

// Does not return normally: after the base has run, the exception tells the caller that this
// format is not read.
void TVozuBancoSofisa::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVozuBancoClass::ProcessarRetorno240(retorno);
  throw vero::rtl::Exception("Leitura de retorno padrão CNAB 240 não implementada para Banco Sofisa SA!");
}

}  // namespace vero::boleto
