/*
 * Builds the boleto fields of bank 224 and exchanges CNAB 400 files with it. Carteira letters
 * become numeric codes before the check digit, free field and printed number are made, so the
 * three agree, while the remittance turns codes back into letters. Each title adds a detail and
 * then, as its data call for them, a message, invoice records and a guarantor's record, all in one
 * shared vector whose length gives the numbering. A return is checked for bank and cedente before
 * the title list is rebuilt; a CNAB 240 remittance header is refused with an exception.
 */
#include "boleto/banks/VozuBancoFibra.h"

#include "boleto/banks/VozuBancoRegistros400.h"
#include "boleto/banks/tabelas/VozuBancoFibraOcorrencias.h"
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
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "224"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "FIBRA"}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Fibra", R::Header400, kDifHeader400};
  return t;
}

// SeuNumero and NumeroDocumento are removed and added again at this bank's places: the document
// number at 38 to 62, SeuNumero at 111 to 120. NossoNumero takes eleven positions, for ten digits
// and the check digit.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("SeuNumero"),
    RemoverCampo("NumeroDocumento"),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoCedente", 18, 20, F::Texto}),
    IncluirCampo({"NumeroDocumento", 38, 25, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 11, F::Texto}),
    IncluirCampo({"Zeros", 74, 13, F::Numero, "0"}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Numero}),
    IncluirCampo({"Multa", 91, 13, F::Numero}),
    IncluirCampo({"DiasMulta", 104, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"SeuNumero", 111, 10, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "224"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Fibra", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The return detail: the occurrence at 90-91, the bank's number, carteira,
// branch and account, the kind of document and the credit date.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    TrocarCampo({"Ocorrencia", 90, 2, F::Texto}),
    TrocarCampo({"DataCredito", 386, 6, F::Data}),
    IncluirCampo({"Agencia", 18, 4, F::Texto}),
    IncluirCampo({"Conta", 22, 16, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Fibra", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &MensagemCincoLinhas400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// The carteira letters the bank codes as numbers.
std::string CodigoCarteira(const std::string& carteira) {
  // Only the exact upper-case letter matches. A code such as 110 passes unchanged, so converting
  // twice does no harm.
  if (carteira == "D") return "110";
  if (carteira == "6") return "121";
  return carteira;
}

// The reverse of CodigoCarteira, for the one-character carteira of the remittance. It compares
// numbers, so 0110 is also D; text that is no number counts as 0 and goes back unchanged.
std::string CarteiraDoCodigo(const std::string& carteira) {
  const int codigo = vero::rtl::StrToIntDef(carteira, 0);
  if (codigo == 110) return "D";
  if (codigo == 121) return "6";
  return carteira;
}

// 0 is no penalty, 1 a percentage and 2 a fixed amount. The value is tested first, so a title
// marked as fixed with nothing to charge still gives 0.
std::string CodigoTipoMulta(const TVozuTitulo* titulo) {
  if (titulo->PercentualMulta <= 0) return "0";
  return titulo->MultaValorFixo ? "2" : "1";
}

// A six-digit date field read only when its digits make a number the
// condition accepts (blanks or letters make none).
bool SeisDigitos(const std::string& linha, int de, bool (*aceita)(int)) {
  // The parse comes first, so aceita sees only a real number. With de at 147 the text is 147 to
  // 152; 000000 parses to 0, which the conditions used below reject.
  int numero = 0;
  return vero::rtl::TryStrToInt(CampoLinha(linha, de, de + 5), numero) && aceita(numero);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoFibra(TVozuBanco* owner) { return std::make_unique<TVozuBancoFibra>(owner); }

// The methods below pad the nosso número to 10, the branch to 4 and the account to 9 with figures
// of their own, so a change to these sizes has to be made there too.
TVozuBancoFibra::TVozuBancoFibra(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasFibra);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 0;
  Nome = "FIBRA";
  Numero = 224;
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 9;
  TamanhoCarteira = 3;
  LayoutVersaoArquivo = 22;
  LayoutVersaoLote = 0;
  DensidadeGravacao.clear();
  IdentificacaoSistema.clear();
  OrientacoesBanco.push_back("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.");
}

std::string TVozuBancoFibra::DefineLocalPagamento() { return "Pagavel em toda rede bancaria"; }

std::string TVozuBancoFibra::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  // Reads a calculation already done. CalcularDigitoNossoNumero does not pass through here: it
  // returns the digit itself and has no P.
  return calc.Resto == 1 ? "P" : std::to_string(calc.Digito);
}

// The digit covers branch, numeric carteira and nosso número, padded to 4 + 3 + 10 = 17 digits.
// Branch 1, carteira D and nosso número 123 give 00011100000000123.
std::string TVozuBancoFibra::CalcularDigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  calc.PesoAtual = 2;
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.Documento = PadLeft(Cedente()->Agencia(), 4, '0') + PadLeft(CodigoCarteira(titulo->Carteira()), 3, '0') +
                   PadLeft(titulo->GetNossoNumero(), 10, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// 4 + 3 + 7 + 10 + 1 fill the 25 positions of a barcode's free field. Branch, carteira and nosso
// número are padded just as for the digit, so the digit matches what stands beside it.
std::string TVozuBancoFibra::ComporCampoLivre(TVozuTitulo* titulo) {
  return PadLeft(Cedente()->Agencia(), 4, '0') + PadLeft(CodigoCarteira(titulo->Carteira()), 3, '0') +
         PadLeft(Cedente()->Operacao, 7, '0') + PadLeft(titulo->GetNossoNumero(), 10, '0') +
         CalcularDigitoNossoNumero(titulo);
}

// The argument is the count of records already written, and this one is numbered one higher: 2
// gives 3. An empty text tells the caller there is no record.
std::string TVozuBancoFibra::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  if (titulo->Mensagem.empty()) return {};
  return MontarMensagemCincoLinhas400(titulo->Mensagem, registrosGravados + 1);
}

// Case is ignored, so rec gives 05. A value outside the list goes back as it is, so a numeric code
// survives; ProcessarRetorno400 relies on this for the kind it has just read.
std::string TVozuBancoFibra::CodigoEspecieDoc(TVozuTitulo* titulo) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"CQ", "03"}, {"LC", "04"},  {"REC", "05"},
      {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OUT", "99"},
  };
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return titulo->EspecieDoc;
}

// ProcessarRetorno400 does not ask this method: it reads through its own layout, where the number
// also starts at 63.
int TVozuBancoFibra::DefinePosicaoNossoNumeroRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 38 : 63;
}

// The bank's assignors have no branch or account check digits.
void TVozuBancoFibra::ValidaAgenciaDigito() {}
void TVozuBancoFibra::ValidaContaDigito() {}

// The nosso número is printed as GetNossoNumero returns it, though its digit is computed over the
// ten-digit form: carteira D and number 123 print as 110/123- and the digit.
std::string TVozuBancoFibra::FormataNossoNumero(TVozuTitulo* titulo) {
  return CodigoCarteira(titulo->Carteira()) + "/" + titulo->GetNossoNumero() + "-" + CalcularDigitoNossoNumero(titulo);
}

std::string TVozuBancoFibra::FormataCodigoCedente(TVozuTitulo*) {
  return PadLeft(Cedente()->Agencia(), 4, '0') + "/" + PadLeft(Cedente()->Conta(), 9, '0');
}

void TVozuBancoFibra::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

std::string TVozuBancoFibra::MontarHeaderRemessa240(int) { throw vero::rtl::Exception("Não implementado CNAB240"); }

void TVozuBancoFibra::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // A penalty date on or before the due date gives 0, which keeps a negative count out of the
  // two-position number field.
  const int64_t diasMulta =
      titulo->DataMulta > titulo->Vencimento() ? DistanciaDias(titulo->Vencimento(), titulo->DataMulta) : 0;
  // A discount date before the year 2000 is treated as not set and becomes a zero date.
  const vero::rtl::TDateTime desconto =
      titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? vero::rtl::TDateTime(0) : titulo->DataDesconto;
  // The carteira goes out in its letter form, so 110 is sent as D. Sequencia is worked out before
  // the record is pushed: after a header alone it is 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", CodigoTipoInscricao()},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoCedente", c->CodigoCedente},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"NossoNumero", titulo->GetNossoNumero() + CalcularDigitoNossoNumero(titulo)},
          {"CodigoMulta", CodigoTipoMulta(titulo)},
          {"Multa", titulo->PercentualMulta > 0 ? CentesimosParCNAB(titulo->PercentualMulta) : 0},
          {"DiasMulta", diasMulta},
          {"Carteira", PrimeiroOuPadrao(CarteiraDoCodigo(titulo->Carteira()), '0')},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"SeuNumero", titulo->SeuNumero},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"ProtestoBaixa", CodigoProtestoBaixa(titulo)},
          {"MoraDiaria", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(desconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", a->NomeAvalista},
          {"DiasProtesto", titulo->DiasDeProtesto()},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // The detail is now in the vector and the callee adds one itself, so the plain size is passed.
  // Adding one here too would skip a number.
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
  // Invoice records go as built, not upper-cased.
  MontarRegistrosNFe400(titulo, std::string(65, '0') + std::string(15, ' '), remessa);
  // The guarantor's record comes last and only when there is a CPF or CNPJ; the name has already
  // gone in the detail.
  if (!a->CNPJCPF.empty())
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        SacadorAvalista400(), 400,
        {
            {"TipoAvalista", CodigoTipoSacadoAvalista(titulo)},
            {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
            {"EnderecoAvalista", EnderecoCNAB(a->Logradouro, a->Numero, a->Complemento)},
            {"BairroAvalista", a->Bairro},
            {"CEPAvalista", OnlyNumber(a->CEP)},
            {"CidadeAvalista", a->Cidade},
            {"UFAvalista", a->UF},
            {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
        })));
}

void TVozuBancoFibra::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (vero::rtl::StrToIntDef(CampoLinha(l0, 77, 79), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string nomeEmpresa = vero::rtl::Trim(TextoRetornoCNAB(CampoLinha(l0, 47, 76)));
  const std::string codigoEmpresa = vero::rtl::Trim(CampoLinha(l0, 27, 46));
  // Compared as text after trimming, so leading zeros count: 123 and 000123 are different codes.
  // The check is skipped when the cedente is to be read from the file.
  if (!boleto->LeCedenteRetorno && c->CodigoCedente != codigoEmpresa)
    throw vero::rtl::Exception(
        vero::rtl::Format("Convênio: %s do arquivo não correspondem aos dados do Cedente!", {codigoEmpresa}));
  boleto->DataArquivo = DataRetornoCNAB(l0, 95);
  // A return without a second line gives an empty text, which leads to pessoa jurídica below, as
  // only 11 in positions 2 and 3 gives pessoa física.
  const std::string l1 = retorno.size() > 1 ? retorno[1] : std::string();
  c->SetTipoInscricao(vero::rtl::StrToIntDef(CampoLinha(l1, 2, 3), 0) == 11 ? TVozuPessoaCedente::pFisica
                                                                              : TVozuPessoaCedente::pJuridica);
  // Cleared after both checks, so a refused file leaves the earlier titles in place.
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB d = DetalheRetorno400();
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    // Repeated for each detail, so the cedente ends with the branch and account of the last one.
    // The title's carteira, too, is taken only in this mode.
    if (boleto->LeCedenteRetorno) {
      c->Nome = nomeEmpresa;
      titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
      c->SetAgencia(LerCampoCNAB(d, "Agencia", linha));
      c->SetConta(LerCampoCNAB(d, "Conta", linha));
    }
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    titulo->EspecieDoc = LerCampoCNAB(d, "EspecieDoc", linha);
    // CodigoEspecieDoc reads the kind from the title, so it is stored first and then replaced.
    titulo->EspecieDoc = CodigoEspecieDoc(titulo);
    const T tipo = TipoOcorrenciaDoCodigo(vero::rtl::StrToIntDef(LerCampoCNAB(cOcorrencia, linha), 0));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    // A refusal brings its reason as 140 characters of text, 241 to 380, and not as codes.
    if (tipo == T::toRetornoRegistroRecusado)
      titulo->DescricaoMotivoRejeicaoComando.push_back(TextoRetornoCNAB(CampoLinha(linha, 241, 380)));
    // The date at 119 is a fallback. The one at 147 is read further down and, when present,
    // replaces it, so the order of the two steps matters.
    if (SeisDigitos(linha, 119, [](int n) { return n != 0; })) titulo->SetVencimento(DataRetornoCNAB(linha, 119));
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    if (SeisDigitos(linha, 111, [](int n) { return n > 0; }))
      titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    if (SeisDigitos(linha, 147, [](int n) { return n > 0; }))
      titulo->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    // Whole cents become a double: 150 is stored as 1.5.
    titulo->ValorMoraJuros = static_cast<double>(NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha))) / 100.0;
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->ValorPago = titulo->ValorRecebido;
    if (SeisDigitos(linha, 386, [](int n) { return n != 0; }))
      titulo->DataCredito = LerDataCNAB(d, "DataCredito", linha);
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    // A bank field that is no number is stored as -1, which sets it apart from a bank numbered 0.
    titulo->Liquidacao()->Banco = vero::rtl::StrToIntDef(LerCampoCNAB(d, "BancoCobrador", linha), -1);
    titulo->Liquidacao()->Agencia = LerCampoCNAB(d, "AgenciaCobradora", linha);
    titulo->Liquidacao()->Origem.clear();
  }
}

}  // namespace vero::boleto
