/*
 * Writes the CNAB 240 remittance of bank 208 and supplies what its return needs: field positions,
 * occurrence dates and rejection texts. The bank's deviations from the standard records are kept
 * as constant tables, which the constructor registers as layouts and the record builders then fill
 * by field name. A remittance runs as header, one detail call per title, then trailer; the running
 * record count and total amount live in members, so that order matters. CNAB 400 is refused in
 * both directions. The free field and the printed nosso número are also composed here.
 */
#include "boleto/banks/VozuBancoBTGPactual.h"

#include <algorithm>
#include <array>

#include "boleto/banks/tabelas/VozuBancoBTGPactualOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;
using T = TVozuTipoOcorrencia;

namespace {
// Already UTF-8 here: no conversion from the Windows code page.
constexpr const char* kSem400 = "Não permitido para o layout CNAB400 deste banco.";

// The file header leaves the branch-account digit blank and names the bank in full.
constexpr TDiferencaCNAB kDifHeaderArquivo[] = {
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANCO BTG PACTUAL S.A."}),
};
// The batch header carries no remittance number.
constexpr TDiferencaCNAB kDifHeaderLote[] = {
    RemoverCampo("NumeroRemessa"),
    IncluirCampo({"Zeros184", 184, 8, F::Numero, "0"}),
};
// Segment P: no branch digit, no collecting branch digit.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("DigitoAgenciaCobradora"),
};
// Segment Q: zeros after the correspondent bank.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    IncluirCampo({"Zeros213", 213, 20, F::Numero, "0"}),
};
// Segment R: no second or third discount, and two message lines.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    IncluirCampo({"Mensagem", 100, 80, F::Texto}),
};
// Segment S, which the standard does not describe: lines 3 to 7 of the message.
constexpr TCampoCNAB kSegmentoS[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "S"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"TipoImpressao", 18, 1, F::Numero, "2"},
    {"Mensagem", 19, 200, F::Texto},
    {"", 219, 22, F::Texto},
};
// Segment U of the return: the payer's occurrence date, read before the bank's.
constexpr TDiferencaCNAB kDifSegmentoU[] = {
    IncluirCampo({"DataOcorrenciaSacado", 158, 8, F::Data}),
};

// The static layout is built on the first call from the standard record plus the differences, and
// later calls reuse it. The other layout functions built on a difference table work the same way.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::HeaderArquivo240, kDifHeaderArquivo};
  return t;
}
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::HeaderLote240, kDifHeaderLote};
  return t;
}
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::SegmentoP, kDifSegmentoP};
  return t;
}
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::SegmentoQ, kDifSegmentoQ};
  return t;
}
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::SegmentoR, kDifSegmentoR};
  return t;
}
// No difference table is applied here: kSegmentoS already lists the whole record, columns 1 to
// 240.
TLayoutCNAB SegmentoS() { return kSegmentoS; }
TLayoutCNAB SegmentoU() {
  static const TLayoutBancoCNAB t{"BTG Pactual", R::SegmentoU, kDifSegmentoU};
  return t;
}

// Holds the functions rather than the layouts, so each layout is built only when first asked for.
// Entries not named here, such as segment T and the two trailers, keep their default value,
// although the methods below do use those layouts. The designated names must stay in the order in
// which the struct declares them.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoS = &SegmentoS,
      .SegmentoU = &SegmentoU,
  };
  return kLayouts;
}

// Document kinds in the order of their codes, "CH" 01 to "BDA" 33.
constexpr std::array<std::string_view, 33> kEspecies{
    "CH", "DM",  "DMI", "DS",  "DSI", "DR",  "LC",  "NCC", "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC",
    "FAT", "ND", "AP",  "ME",  "PC",  "NF",  "DD",  "CPR", "WAA", "DAE", "DAM", "DAU", "EC", "CCC", "DPD", "BDA"};

// The code is the position in kEspecies plus one, on two digits: "dm" becomes "DM", found at index
// 1, and gives "02". Inserting or reordering an entry would therefore change the codes of those
// after it. A kind that is not in the list, or an empty one, gives "99".
std::string CodigoEspecie(const std::string& especie) {
  const std::string sigla = vero::rtl::UpperCase(especie);
  const auto it = std::find(kEspecies.begin(), kEspecies.end(), sigla);
  return it == kEspecies.end() ? "99" : ZerosEsquerda(it - kEspecies.begin() + 1, 2);
}

// Anything that is neither an individual nor a company is sent as "9". This serves both the payer
// and the guarantor; the beneficiary's type is chosen separately in the header.
std::string CodigoPessoa(TVozuPessoa p) {
  return p == TVozuPessoa::pFisica ? "1" : p == TVozuPessoa::pJuridica ? "2" : "9";
}

// Fills the "Carteira" field of segment P, which carries the nature of the title and not the
// title's own carteira number. Values without a case of their own go out as "1".
std::string CaracTituloBTG(TVozuCaracTitulo c) {
  switch (c) {
    case TVozuCaracTitulo::tcVinculada: return "2";
    case TVozuCaracTitulo::tcCaucionada: return "3";
    case TVozuCaracTitulo::tcDescontada: return "4";
    case TVozuCaracTitulo::tcVendor: return "5";
    default: return "1";
  }
}

// Lines de to de + quantas - 1 (0-based) of the message, 40 each, blanks for missing ones.
std::string BlocoMensagem(const std::vector<std::string>& mensagem, size_t de, size_t quantas) {
  std::string bloco;
  // Each line takes 40 columns even when missing, so line boundaries stay aligned: two lines fill
  // the 80 columns of segment R, and five fill the 200 of segment S.
  for (size_t i = de; i < de + quantas; ++i) bloco += PadRight(LinhaOuVazia(mensagem, i), 40);
  return bloco;
}

// Day, month and year without separators: 5 March 2024 gives "05032024".
std::string Data8(vero::rtl::TDateTime data) { return FormatarData("ddmmyyyy", data); }
}  // namespace

// The caller owns the returned object; the owner pointer is only handed on to the constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoBTGPactual(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBTGPactual>(owner);
}

// Registers the occurrence tables and layouts, then the bank's identity and sizes. The sizes match
// the free field: branch 4, carteira 2, nosso número 11, account 7 and a closing zero make 25
// positions. The two layout versions and the recording density are written into the headers by
// MontarHeaderRemessa240.
TVozuBancoBTGPactual::TVozuBancoBTGPactual(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBTGPactual);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 1;
  Nome = "BTG Pactual";
  Numero = 208;
  TamanhoMaximoNossoNum = 11;
  TamanhoDocumentoRetorno = 20;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  ValorTotalLote = 0.0;
  DensidadeGravacao = "01600";
  PesoFinalNossoNumero = 7;
  LayoutVersaoLote = 60;
  LayoutVersaoArquivo = 103;
}

// A carteira that is not a number fails here rather than print as zero.
int TVozuBancoBTGPactual::CarteiraNumero(TVozuTitulo* titulo) const { return vero::rtl::StrToInt(titulo->Carteira()); }

// A remainder of 1 prints the letter "P" in place of a digit, so callers must treat the result as
// text. Any other remainder prints the digit already calculated.
std::string TVozuBancoBTGPactual::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto == 1 ? std::string("P") : std::to_string(calc.Digito);
}

// Joins branch, two-digit carteira, nosso número, account and a final "0". Only the carteira is
// padded here: the branch and nosso número must arrive at full width, and so must an account
// shorter than seven characters. A longer account keeps its last seven, so "123456789" contributes
// "3456789".
std::string TVozuBancoBTGPactual::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string& conta = Cedente()->Conta();
  return Cedente()->Agencia() + ZerosEsquerda(CarteiraNumero(titulo), 2) + titulo->GetNossoNumero() +
         (conta.size() > 7 ? conta.substr(conta.size() - 7) : conta) + "0";
}

// The segment T's nosso número and carteira, whatever layout is set.
int TVozuBancoBTGPactual::DefinePosicaoNossoNumeroRetorno() {
  // The position comes from the layout, counted from column 1, so a change to the segment T table
  // moves it too.
  return CampoExistenteCNAB(LayoutSegmentoT(), "NossoNumero").Inicio;
}
int TVozuBancoBTGPactual::DefinePosicaoCarteiraRetorno() {
  return CampoExistenteCNAB(LayoutSegmentoT(), "Carteira").Inicio;
}

// The payer's occurrence date when the bank gives one, else the bank's own.
std::string TVozuBancoBTGPactual::LerDataOcorrenciaRetorno(const std::string& linha) {
  const TLayoutCNAB u = LayoutSegmentoU();
  const std::string sacado = LerCampoCNAB(u, "DataOcorrenciaSacado", linha);
  // The day alone decides: blank or "00" means the payer's date was not given, and the bank's date
  // is read from the same line. With any other day the whole payer's date is used, its month and
  // year unchecked.
  const std::string dia = vero::rtl::Trim(sacado.substr(0, 2));
  const std::string data = !dia.empty() && dia != "00" ? sacado : LerCampoCNAB(u, "DataOcorrencia", linha);
  // Turns the ddmmyyyy field into dd/mm/yyyy: "05032024" becomes "05/03/2024". The field must be
  // at least four characters long, because substr throws when it starts past the end.
  return data.substr(0, 2) + "/" + data.substr(2, 2) + "/" + data.substr(4, 4);
}

// Zero and negative codes mean no occurrence and are answered before the table lookup, which
// handles positive codes only.
TVozuTipoOcorrencia TVozuBancoBTGPactual::TipoOcorrenciaDoCodigo(int codigo) {
  return codigo <= 0 ? T::toTipoOcorrenciaNenhum : TVozuBancoClass::TipoOcorrenciaDoCodigo(codigo);
}

// The table's text comes first. The generic text replaces an empty one only for the kinds that
// MotivosDeRegistroBTGPactual accepts; for other kinds an unknown reason stays empty, so callers
// must expect that.
std::string TVozuBancoBTGPactual::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const std::string texto = TVozuBancoClass::DescricaoMotivoRejeicao(tipo, motivo);
  if (texto.empty() && MotivosDeRegistroBTGPactual(tipo)) return "XX-Outros motivos";
  return texto;
}

// Printed form, with the carteira on three digits here against two in the free field: carteira "1"
// starts the text with "001/". A carteira that is not a number makes this throw.
std::string TVozuBancoBTGPactual::FormataNossoNumero(TVozuTitulo* titulo) {
  return ZerosEsquerda(CarteiraNumero(titulo), 3) + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Keeps the last four characters of a longer branch, so "00050" gives "0050" before the slash; a
// shorter one is not padded. The title is not consulted.
std::string TVozuBancoBTGPactual::FormataCodigoCedente(TVozuTitulo*) {
  const std::string& agencia = Cedente()->Agencia();
  return (agencia.size() > 4 ? agencia.substr(agencia.size() - 4) : agencia) + "/" + Cedente()->CodigoCedente;
}

// Throws before touching the record list, so the caller's vector is left as it was.
void TVozuBancoBTGPactual::MontarHeaderRemessa400(int, std::vector<std::string>&) {
  throw vero::rtl::Exception(kSem400);
}

// Refuses the return whatever its content, without reading a line.
void TVozuBancoBTGPactual::ProcessarRetorno400(const std::vector<std::string>&) {
  throw vero::rtl::Exception(kSem400);
}

std::string TVozuBancoBTGPactual::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance stopped before its trailer must not leave its counts to this one.
  QtdeDetalhesLote = 0;
  // The total is cleared together with the count, since the trailer reports both and the detail
  // method only ever adds to them.
  ValorTotalLote = 0;
  const TVozuCedente* c = Cedente();
  // Read once, so the file header and the batch header carry the same date even when the call runs
  // across midnight.
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  // Only an individual gives "1"; every other beneficiary type is sent as a company.
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string conta = OnlyNumber(c->Conta());
  // The file header takes no branch-account digit, as its layout drops that field. In the time
  // mask "nn" stands for minutes, because "mm" would be the month.
  const std::string arquivo = MontarRegistroCNAB(LayoutHeaderArquivo240(), 240,
                                                 {
                                                     {"Banco", banco},
                                                     {"TipoInscricao", inscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"Convenio", c->Convenio},
                                                     {"Agencia", c->Agencia()},
                                                     {"AgenciaDigito", c->AgenciaDigito},
                                                     {"Conta", conta},
                                                     {"ContaDigito", c->ContaDigito},
                                                     {"NomeCedente", c->Nome},
                                                     {"DataGeracao", TValorCNAB::Data(agora)},
                                                     {"HoraGeracao", FormatarData("hhnnss", agora)},
                                                     {"NumeroRemessa", int64_t{numeroRemessa}},
                                                     {"VersaoLayout", int64_t{LayoutVersaoArquivo}},
                                                     {"Densidade", DensidadeGravacao},
                                                 });
  // The batch header does carry the branch-account digit but no remittance number, the reverse of
  // the file header.
  const std::string lote = MontarRegistroCNAB(LayoutHeaderLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"VersaoLote", int64_t{LayoutVersaoLote}},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", c->Convenio},
                                                  {"Agencia", c->Agencia()},
                                                  {"AgenciaDigito", c->AgenciaDigito},
                                                  {"Conta", conta},
                                                  {"ContaDigito", c->ContaDigito},
                                                  {"DigitoAgenciaConta", c->DigitoVerificadorAgenciaConta},
                                                  {"NomeCedente", c->Nome},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Works out the codes and day counts first, then adds the title to the batch total and builds its
// segments: P and Q for every title, R and S only when there is something to put in them.
// MontarHeaderRemessa240 must have run before the first title so that numbering and total start
// from zero.
std::string TVozuBancoBTGPactual::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const vero::rtl::TDateTime vencimento = titulo->Vencimento();
  // The same movement code goes into every segment of the title, and it also decides below whether
  // write-off days are counted.
  const std::string movimento =
      CodigoRemessaDoTipo(kOcorrenciasBTGPactual.CodigosRemessa, titulo->OcorrenciaOriginal()->Tipo, true, "01");

  // A code set on the title wins. Without one, a positive interest value gives "1" and no interest
  // gives "3".
  const std::string codigoMora =
      !titulo->CodigoMora().empty() ? titulo->CodigoMora() : titulo->ValorMoraJuros > 0 ? "1" : "3";
  const bool descontoComData = titulo->ValorDesconto > Currency() && titulo->DataDesconto > 0;
  // An amount with a date gives "2" when the discount type has the value 2, otherwise "1". An
  // amount without a date gives "3", and no amount gives "0" even if a date is set.
  const std::string codigoDesconto =
      descontoComData ? (titulo->TipoDesconto == static_cast<TVozuTipoDesconto>(2) ? "2" : "1")
                      : (titulo->ValorDesconto > Currency() ? "3" : "0");
  const vero::rtl::TDateTime dataDesconto = descontoComData ? titulo->DataDesconto : 0;

  // These defaults stand unless the protest date falls after the due date; a protest date equal to
  // the due date keeps them. Due on the 10th with protest on the 15th gives code "1" and 5 days.
  std::string codigoProtesto = "3", diasProtesto = "00";
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento) {
    codigoProtesto = "1";
    diasProtesto = DiasRegistroCNAB(DiasEntre(vencimento, titulo->DataProtesto()), 2, titulo);
  }
  // The code looks at DataBaixa alone, and a date on or before the due date gives "2".
  const std::string codigoBaixa = titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento ? "1" : "2";
  std::string diasBaixa = "000";
  if (movimento == "01") {
    // Days run from the due date to the later of the two dates, and only for movement "01"; other
    // movements keep "000". Due on 10 March, with DataBaixa on 20 March and DataLimitePagto on 9
    // April, the count is 30.
    const vero::rtl::TDateTime limite = std::max(titulo->DataBaixa, titulo->DataLimitePagto);
    if (limite > vencimento) diasBaixa = DiasRegistroCNAB(DiasEntre(vencimento, limite), 3, titulo);
  }

  std::string endereco = s->Logradouro;
  if (!s->Numero.empty()) endereco += ", " + s->Numero;
  const std::string cnpjAvalista = PadRight(a->CNPJCPF, 15, '0');
  // An empty guarantor document pads to fifteen zeros, which is taken as no guarantor and gives
  // type "0". Without this test the absent guarantor would be sent with a person code.
  const std::string tipoAvalista = cnpjAvalista == std::string(15, '0') ? "0" : CodigoPessoa(a->Pessoa);

  // The addition is done in Currency and only the result goes back to double, so binary rounding
  // does not build up over a long batch.
  ValorTotalLote = (Currency::FromDouble(ValorTotalLote) + titulo->ValorDocumento()).ToDouble();
  const std::string banco = ZerosEsquerda(Numero, 3);
  // Each call uses up a number, so it must be called exactly once per record and only for a record
  // that is really written. Numbering runs on across titles: if the first title takes P, Q, R and
  // S as 1 to 4, the next title's P is 5. The trailer later relies on this same count.
  auto sequencia = [this] { return int64_t{++QtdeDetalhesLote}; };

  std::vector<std::string> segmentos;
  // Segment P holds the title's own data: identification, amounts, dates and the codes worked out
  // above. SeuNumero falls back to the document number when empty, and a discount without a date
  // sends "0" as its date.
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", sequencia()},
          {"Ocorrencia", movimento},
          {"Agencia", c->Agencia()},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", c->ContaDigito},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"Carteira", CaracTituloBTG(titulo->CaracTitulo)},
          {"FormaCadastramento", c->TipoCarteira == TVozuTipoCarteira::tctSimples ? "2" : "1"},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoBoleto", c->ResponEmissao == TVozuResponEmissao::tbBancoEmite ? "1" : "2"},
          {"DistribuicaoBoleto", c->IdentDistribuicao == TVozuIdentDistribuicao::tbBancoDistribui ? "1" : "2"},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", vero::rtl::Trim(codigoMora)},
          {"DataMora", DataMoraJuros(titulo, "ddmmyyyy")},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", codigoDesconto},
          {"DataDesconto", dataDesconto > 0 ? Data8(dataDesconto) : std::string("0")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", !titulo->SeuNumero.empty() ? titulo->SeuNumero : titulo->NumeroDocumento},
          {"CodigoProtesto", codigoProtesto},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", codigoBaixa},
          {"DiasBaixa", diasBaixa},
      }));
  // Segment Q names the payer and the guarantor. The postal code is filled with zeros on the left
  // to eight digits, so one that lost its leading zero still lines up.
  segmentos.push_back(MontarRegistroCNAB(LayoutSegmentoQ(), 240,
                                         {
                                             {"Banco", banco},
                                             {"NumeroRegistro", sequencia()},
                                             {"Ocorrencia", movimento},
                                             {"TipoInscricaoSacado", CodigoPessoa(s->Pessoa)},
                                             {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
                                             {"NomeSacado", s->NomeSacado},
                                             {"EnderecoSacado", vero::rtl::Trim(endereco)},
                                             {"BairroSacado", s->Bairro},
                                             {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, '0')},
                                             {"CidadeSacado", s->Cidade},
                                             {"UFSacado", s->UF},
                                             {"TipoInscricaoAvalista", tipoAvalista},
                                             {"CNPJCPFAvalista", cnpjAvalista},
                                             {"NomeAvalista", a->NomeAvalista},
                                         }));
  const std::vector<std::string>& mensagem = titulo->Mensagem;
  // A fine or any message line is enough for segment R. With a message alone, the fine code is "0"
  // and its date is empty; with a fine, "1" marks a fixed value and "2" a percentage.
  if (titulo->PercentualMulta > 0 || !mensagem.empty()) {
    const bool multa = titulo->PercentualMulta > 0;
    segmentos.push_back(MontarRegistroCNAB(
        LayoutSegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", sequencia()},
            {"Ocorrencia", movimento},
            {"CodigoMulta", !multa ? "0" : titulo->MultaValorFixo ? "1" : "2"},
            {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
            {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
            {"Mensagem", BlocoMensagem(mensagem, 0, 2)},
        }));
  }
  // The first two lines are already in segment R, so S starts at index 2 and carries up to five
  // more; lines from the eighth on are not written. More than two lines also satisfies the
  // condition for R, so S always follows an R.
  if (mensagem.size() > 2) {
    segmentos.push_back(MontarRegistroCNAB(LayoutSegmentoS(), 240,
                                           {
                                               {"Banco", banco},
                                               {"NumeroRegistro", sequencia()},
                                               {"Ocorrencia", movimento},
                                               {"Mensagem", BlocoMensagem(mensagem, 2, 5)},
                                           }));
  }
  return JuntarRegistrosCNAB(segmentos);
}

// The counts come from the members built up by the detail calls, and the record list passed in is
// not used.
std::string TVozuBancoBTGPactual::MontarTrailerRemessa240(const std::vector<std::string>&) {
  const std::string banco = ZerosEsquerda(Numero, 3);
  // The batch count adds its own header and trailer to the details, and the file count below adds
  // the file's two records as well: 4 detail records give 6 and 8.
  const std::string lote = MontarRegistroCNAB(LayoutTrailerLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"QtdeRegistros", int64_t{QtdeDetalhesLote + 2}},
                                                  {"ValorSimples", CentesimosParCNAB(ValorTotalLote)},
                                              });
  const std::string arquivo =
      MontarRegistroCNAB(LayoutTrailerArquivo240(), 240, {{"Banco", banco}, {"QtdeRegistros", int64_t{QtdeDetalhesLote + 4}}});
  // Cleared only after both trailer records are built, because both read the count and the batch
  // trailer reads the total.
  ValorTotalLote = 0.0;
  QtdeDetalhesLote = 0;
  return lote + kQuebraRegistroCNAB + arquivo;
}

}  // namespace vero::boleto
