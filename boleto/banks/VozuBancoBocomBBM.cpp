/*
 * Builds a CNAB 400 remittance on top of Bradesco's class, which supplies the nosso número with
 * its digit, the instruction and kind codes and the guarantor's layout. A title yields a
 * transaction record, then a message and a guarantor record when it has the data for them. Each is
 * numbered from the size of the remittance vector at that moment, so the order of the appends
 * matters. Number 237 is in force while writing and 107 only while a return is read.
 */
#include "boleto/banks/VozuBancoBocomBBM.h"

#include "boleto/banks/tabelas/VozuBancoBocomBBMOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Eight blanks and a two-position system code where the common header has
// seven and three.
constexpr TDiferencaCNAB kDifHeader400[] = {
    IncluirCampo({"IdentificacaoSistema", 109, 2, F::Texto}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};

// Kept apart from Bradesco's detail, which it resembles: the bank code is 237 instead of zeros,
// position 94 holds "N", and the guarantor has fields of his own, 335 to 349 for the inscription
// and 352 to 394 for the name. District, city and state are removed because AvisoSacado and the
// guarantor take positions in that area; the district travels inside the address.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"Zeros", 2, 19, F::Numero, "0"}),
    IncluirCampo({"Zero", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Numero}),
    IncluirCampo({"CodigoBanco", 63, 3, F::Numero, "237"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Texto}),
    IncluirCampo({"Rateio", 94, 1, F::Texto, "N"}),
    IncluirCampo({"BancoCobranca", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Identificacao", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"AvisoSacado", 315, 12, F::Texto}),
    IncluirCampo({"CNPJCPFAvalista", 335, 15, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 43, F::Texto}),
};

// A space is added only once there is text, so empty leading parts leave none. An empty part after
// that still adds its space: "Rua A", "10" and "" give "Rua A 10 ", which is why the guarantor's
// address is trimmed.
std::string Juntar(std::initializer_list<std::string> partes) {
  std::string r;
  for (const std::string& p : partes) {
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

// The fine in hundredths of a percent: a fixed amount is turned into its
// share of the document's amount.
int64_t PercentualMulta(const TVozuTitulo* titulo) {
  double valor = titulo->PercentualMulta;
  if (titulo->MultaValorFixo) {
    const double documento = titulo->ValorDocumento().ToDouble();
    // A fixed fine of 5.00 on a document of 250.00 is 2 percent and is returned as 200. A document
    // without a positive amount gives 0, which avoids the division by zero.
    valor = documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
  }
  return CentesimosParCNAB(valor);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBocomBBM(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBocomBBM>(owner);
}

TLayoutCNAB TVozuBancoBocomBBM::LayoutHeader400() {
  static const TLayoutBancoCNAB t{"BocomBBM", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}
// Hides the static function of the same name in the base. The table of layouts registered by the
// base's constructor still points to Bradesco's own.
TLayoutCNAB TVozuBancoBocomBBM::LayoutDetalhe400() {
  static const TLayoutBancoCNAB t{"BocomBBM", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The base's constructor has already run, so its sizes, its Nome and its system code remain, and
// only what is assigned here differs. The occurrence tables replace Bradesco's for the same reason
// of order.
TVozuBancoBocomBBM::TVozuBancoBocomBBM(TVozuBanco* owner) : TVozuBancoBradesco(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBocomBBM);
  NumeroCorrespondente = 107;
  Numero = 237;
  DensidadeGravacao = "01600000";
  OrientacoesBanco = {"Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."};
}

std::string TVozuBancoBocomBBM::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// The first title's guarantor names the whole file when it has a name.
void TVozuBancoBocomBBM::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVidoZizave* boleto = VidoZizave();
  const TVozuCedente* c = Cedente();
  std::string nome = c->Nome;
  // The count is tested first because the first title is read by index and the list may be empty.
  if (boleto->ListadeBoletos()->Count() > 0) {
    const std::string avalista = boleto->ListadeBoletos()->GetObject(0)->Sacado()->NomeAvalista();
    if (!avalista.empty()) nome = avalista;
  }
  // A file date of zero means none was set, and the present moment is used.
  const TDateTime data = boleto->DataArquivo != 0 ? boleto->DataArquivo : vero::rtl::Now();
  // Numero is still 237 here and Nome is the one the base set, since ProcessarRetorno400 changes
  // them only for its own duration. Remittance 12 is written "0000012", right after the
  // two-position system code.
  const std::string registro = MontarRegistroCNAB(LayoutHeader400(), 400,
                                                  {
                                                      {"CodigoCedente", PadLeft(c->CodigoCedente, 20, '0')},
                                                      {"NomeCedente", nome},
                                                      {"Banco", ZerosEsquerda(Numero, 3)},
                                                      {"NomeBanco", Nome},
                                                      {"DataGravacao", TValorCNAB::Data(data)},
                                                      {"IdentificacaoSistema", PadLeft(IdentificacaoSistema, 2)},
                                                      {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 7)},
                                                  });
  remessa.push_back(MaiusculasRemessa(registro));
}

// The base's CNAB 240 detail is not overridden in this class, so the refusal of that remittance
// rests on this header.
std::string TVozuBancoBocomBBM::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

// Throws whatever the lines hold, before any of them is read.
void TVozuBancoBocomBBM::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

// registrosGravados is the number of records already in the file; this one takes the next number.
// The text is returned without capitals, which the caller applies.
std::string TVozuBancoBocomBBM::MontarRegistroTransacao400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;
  // SeuNumero and NumeroDocumento stand in for each other when one is empty, so both fields come
  // out blank only if the title has neither. The fine's code looks at the title's value, while its
  // percentage comes converted from PercentualMulta.
  std::string registro = MontarRegistroCNAB(
      LayoutDetalhe400(), 400,
      {
          {"Carteira", NumeroOuZero(Trim(titulo->Carteira()))},
          {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
          {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
          {"ContaDigito", Trim(c->ContaDigito)},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", PercentualMulta(titulo)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"DescontoDiario", titulo->ValorDescontoDiario},
          {"CarteiraEnvio", CodigoCarteiraEnvio(titulo)},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento.empty() ? titulo->SeuNumero : titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", CodigoProtestoBaixa(titulo)},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Juntar({s->Logradouro, s->Numero, s->Complemento, s->Bairro})},
          {"AvisoSacado", s->Aviso},
          {"CEPSacado", s->CEP},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
          {"Sequencia", registrosGravados + 1},
      });
  // The key goes past position 400, so it has to be added after the fixed-width record is built.
  // Only the first NF-e of the title is sent.
  if (titulo->ListaDadosNFe()->Count() > 0) registro += titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe;
  return registro;
}

// Lines 2 to 5 of the message as they are: this bank keeps their accents.
std::string TVozuBancoBocomBBM::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  // Reads the title's lines without changing them, unlike the base's version, which rewrites them
  // in place. With fewer than two lines the empty result tells the caller to append nothing.
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.size() < 2) return {};
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // A date that is unset or negative becomes 0.
  auto data = [](TDateTime d) { return TValorCNAB::Data(d > 0 ? d : 0); };
  return MontarRegistroCNAB(TVozuBancoClass::LayoutMensagem400(), 400,
                            {
                                {"Mensagem2", LinhaOuVazia(m, 1)},
                                {"Mensagem3", LinhaOuVazia(m, 2)},
                                {"Mensagem4", LinhaOuVazia(m, 3)},
                                {"Mensagem5", LinhaOuVazia(m, 4)},
                                {"DataDesconto2", data(titulo->DataDesconto2)},
                                {"ValorDesconto2", titulo->ValorDesconto2},
                                {"DataDesconto3", data(titulo->DataDesconto3)},
                                {"ValorDesconto3", titulo->ValorDesconto3},
                                {"Carteira", NumeroOuZero(Trim(titulo->Carteira()))},
                                {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
                                {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

// The size is read again after each append. With only the header present the transaction is 2, the
// message 3 and the guarantor 4; without a message the guarantor is 3.
void TVozuBancoBocomBBM::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroTransacao400(titulo, static_cast<int>(remessa.size()))));
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  // The name alone decides on the guarantor's record; an inscription without a name adds none.
  if (a->NomeAvalista.empty()) return;
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // Same layout as Bradesco's guarantor record, but the address ends with the complement where
  // Bradesco puts the district. A short CEP is filled on the right: "12345" gives "12345000".
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      TVozuBancoBradesco::LayoutAvalista400(), 400,
      {
          {"EnderecoAvalista", Trim(Juntar({a->Logradouro, a->Numero, a->Complemento}))},
          {"CEPAvalista", PadRight(OnlyNumber(a->CEP), 8, '0')},
          {"CidadeAvalista", a->Cidade},
          {"UFAvalista", a->UF},
          {"Carteira", titulo->Carteira()},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", c->Conta()},
          {"ContaDigito", PadLeft(c->ContaDigito, 1)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", PadLeft(digito, 1)},
          {"Sequencia", static_cast<int>(remessa.size()) + 1},
      })));
}

// Read under the correspondent's name and number; the bank's own come back
// also when the file is refused.
void TVozuBancoBocomBBM::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // The destructor does the restoring, so it also runs when the base throws. The name is copied
  // when the guard is built, which must therefore come before the assignments below; the number
  // goes back to the literal 237.
  struct TRestaurar {
    TVozuBancoBocomBBM& banco;
    std::string nome;
    ~TRestaurar() {
      banco.Nome = nome;
      banco.Numero = 237;
    }
  } restaurar{*this, Nome};
  Nome = "BoComBBM";
  Numero = 107;
  // Named with its class, as a plain call would enter this same method again. Going through
  // Bradesco keeps its handling of the full nosso número.
  TVozuBancoBradesco::ProcessarRetorno400(retorno);
}

}  // namespace vero::boleto
