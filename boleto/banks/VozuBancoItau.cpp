/*
 * Turns titles into Itaú remittance records in CNAB 400 and CNAB 240, reads the bank's return
 * files back into titles, and composes the nosso número digit and the barcode's free field. Record
 * layouts are tables of columns, some complete and some given as differences from the standard
 * record, and the Montar methods fill them by field name. The constructor hands layouts and
 * occurrence tables to the base class, which drives much of the work through the overrides here.
 * Two pieces of state pass between methods: the nosso número width, which return reading may
 * widen, and the protest date and days, which must be set for a title before its records are
 * built.
 */
#include "boleto/banks/VozuBancoItau.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoItauOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

namespace {

// Carteiras whose nosso-número digit leaves branch and account out.
constexpr std::array<std::string_view, 18> kCarteirasSemAgenciaConta = {
    "116", "117", "119", "134", "135", "136", "104", "147", "105",
    "112", "212", "166", "113", "126", "131", "145", "150", "168"};

// Carteiras whose free field carries seu número and the client code in
// place of branch and account.
constexpr std::array<std::string_view, 8> kCarteirasQuinzePosicoes = {"106", "107", "122", "142",
                                                                     "143", "195", "196", "198"};

// Kind-of-document codes: code, CNAB 240 name, CNAB 400 name.
struct TEspecie {
  // An empty C400 marks a kind of document that has no CNAB 400 name.
  std::string_view Codigo, C240, C400;
};
// The same code can go by two names: "06" is "CTR" in CNAB 240 and "CT" in CNAB 400. Code "18" has
// no CNAB 400 name, so a lookup in that layout has to pass over its empty entry.
constexpr TEspecie kEspecies[] = {
    {"01", "DM", "DM"},  {"02", "NP", "NP"},   {"03", "NS", "NS"},   {"04", "ME", "ME"}, {"05", "RC", "RC"},
    {"06", "CTR", "CT"}, {"07", "CSG", "CS"},  {"08", "DS", "DS"},   {"09", "LC", "LC"}, {"13", "ND", "ND"},
    {"15", "DD", "DD"},  {"16", "EC", "EC"},   {"17", "CPS", "PS"},  {"18", "BDP", ""},
};

// Kind of document of a CNAB 400 return; any other number is "DV".
struct TEspecieRetorno {
  int Numero;
  std::string_view Texto;
};
// Zero has its own row and gives "99", while a number with no row, such as 10, ends as "DV". The
// numbers match the codes of kEspecies, so a kind added to one table usually belongs in the other
// as well.
constexpr TEspecieRetorno kEspeciesRetorno[] = {
    {0, "99"}, {1, "DM"}, {2, "NP"}, {3, "NS"}, {4, "ME"},  {5, "RC"},  {6, "CT"},
    {7, "CS"}, {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"},
};

// Liquidation channels of a CNAB 400 return.
struct TCanalLiquidacao {
  std::string_view Codigo, Texto;
};
constexpr TCanalLiquidacao kCanaisLiquidacao[] = {
    {"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", "ACERTO ONLINE"},
    {"BC", "BANCOS CORRESPONDENTES"},
    {"BF", "ITAÚ BANKFONE"},
    {"BL", "ITAÚ BANKLINE"},
    {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", "OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", "OUTROS BANCOS – TELEFONE"},
    {"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", "CORRESPONDENTE ITAÚ"},
    {"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", "TERMINAL DE CAIXA"},
    {"Q0", "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", "PAGAMENTO VIA SELTEC"},
};

// The text of the first row for the code that is ever written.
const TOcorrenciaCNAB* TextoDoCodigo(TTabelaOcorrenciasCNAB tabela, int codigo) {
  // Rows marked Leitura are passed over even when they come first, so for a code with several rows
  // the order of the others decides which text is shown. The result is null when no row qualifies,
  // and the caller has to test for it.
  for (const TOcorrenciaCNAB& o : tabela)
    if (o.Codigo == codigo && o.Sentido != L::Leitura) return &o;
  return nullptr;
}

// The piece lands at the 1-based position, or at the end
// of a shorter text.
std::string Inserir(std::string texto, std::string_view peca, size_t posicao) {
  // The clamp matters because std::string::insert throws when the position lies beyond the end.
  // Position 4 in "10912345678" is index 3 and gives "109/12345678".
  texto.insert(std::min(posicao - 1, texto.size()), peca);
  return texto;
}
}  // namespace

// The caller owns the returned object; the owner is passed on as a plain pointer.
std::unique_ptr<TVozuBancoClass> CriarBancoItau(TVozuBanco* owner) { return std::make_unique<TVozuBancoItau>(owner); }

namespace {
// Declared ahead because the constructor needs the table, while its definition has to follow the
// segment builders whose addresses it holds.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// Sets the bank's identity, widths and tables that the base class works from. The widths describe
// the free field's parts: four digits of branch, five of account and three of carteira.
TVozuBancoItau::TVozuBancoItau(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 341;
  Digito = 7;
  Nome = "BANCO ITAU SA";
  DefinirTabelasOcorrencia(kOcorrenciasItau);
  // This is the default width. LerNossoNumeroRetorno overwrites it while a return is read, so code
  // that pads with this member depends on it having been put back.
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 5;
  TamanhoCarteira = 3;
  TamanhoDocumentoRetorno = 10;
  CodigosMoraAceitos = "123590919305";
  LayoutVersaoArquivo = 40;
  LayoutVersaoLote = 30;
  DensidadeGravacao = "0";
  // The weights run between 1 and 2 and start at 2. ComporCampoLivre sets the same three values on
  // its own calculator, so a change here has to be repeated there.
  PesoInicialNossoNumero = 1;
  PesoFinalNossoNumero = 2;
  PesoAtualNossoNumero = 2;
}

// Any layout other than CNAB 240 gets the CNAB 400 table.
TTabelaOcorrenciasCNAB TVozuBancoItau::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasItau.Retorno240 : kOcorrenciasItau.Retorno400;
}
// Holds the rows shared by both layouts; DescricaoTipoOcorrencia falls back on the same table when
// the layout's own has no text for a code.
TTabelaOcorrenciasCNAB TVozuBancoItau::OcorrenciasRetornoComuns() { return kOcorrenciasItau.RetornoComum; }
TTabelaMotivosCNAB TVozuBancoItau::Motivos() { return kOcorrenciasItau.Motivos400; }

// Returns the digits the check digit is computed over and, as a side effect, sets the shared
// calculator to modulo 10. With branch 0057, account 12345, carteira 109 and number 12345678 the
// base is "00571234510912345678"; for carteira 112 it is just "11212345678".
std::string TVozuBancoItau::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string& carteira = titulo->Carteira();
  const std::string nosso = Poem_Zeros(titulo->GetNossoNumero(), TamanhoMaximoNossoNum);
  CalcDigito().Regra = TVozuRegraDigito::rdModulo10;
  const bool semAgenciaConta = std::find(kCarteirasSemAgenciaConta.begin(), kCarteirasSemAgenciaConta.end(),
                                         carteira) != kCarteirasSemAgenciaConta.end();
  if (semAgenciaConta) return carteira + nosso;
  return Cedente()->Agencia() + Cedente()->Conta() + carteira + nosso;
}

// Builds the printed form, carteira, slash, number, hyphen and digit. For 109 and 12345678 the
// slash goes in at position 4, which makes twelve characters, so the hyphen at 13 lands at the end
// and the digit follows it. The digit must stay the last character, because the type 61 record
// takes it from there.
std::string TVozuBancoItau::FormataNossoNumero(TVozuTitulo* titulo) {
  std::string texto = titulo->Carteira() + Poem_Zeros(titulo->GetNossoNumero(), TamanhoMaximoNossoNum);
  texto = Inserir(texto, "/", 4);
  texto = Inserir(texto, "-", 13);
  return texto + DigitoNossoNumero(titulo);
}

// Both branches must yield the 25 positions of a barcode's free field. The special carteiras use 3
// + 8 + 7 + 5 digits, a check digit and a closing zero; the others use 3 + 8 + 1, ten digits of
// branch, account and account digit, and three zeros.
std::string TVozuBancoItau::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string carteira = titulo->Carteira();
  const std::string nosso = Poem_Zeros(titulo->GetNossoNumero(), kTamanhoNossoNumero);
  if (std::find(kCarteirasQuinzePosicoes.begin(), kCarteirasQuinzePosicoes.end(), carteira) !=
      kCarteirasQuinzePosicoes.end()) {
    // The bank identifies these titles by nosso número and seu número
    // together, with the client code it gave the assignor; their own digit
    // closes the four. A value cut to its width would name another title.
    auto campo = [&carteira](const std::string& valor, int largura, const char* nome) {
      const std::string texto = vero::rtl::Trim(valor);
      // Measured after trimming, so surrounding blanks do not count against the width. An
      // oversized value stops the barcode with an exception that names the field and the carteira.
      if (LengthNativeString(texto) > largura)
        throw EVidoZizave(std::string(nome) + " \"" + texto + "\" não cabe nas " + std::to_string(largura) +
                          " posições do código de barras da carteira " + carteira);
      // Shorter values are filled with zeros to keep the later fields in their columns: seu número
      // "123" becomes "0000123".
      return Poem_Zeros(texto, largura);
    };
    // The order is fixed by the barcode, and the check digit below is computed over exactly these
    // 23 digits.
    const std::string campos =
        carteira + nosso + campo(titulo->SeuNumero, 7, "Seu número") + campo(c->CodigoCedente, 5, "Código do cedente");
    // A local calculator leaves the document, rule and weights of the shared one as they were, so
    // a nosso número digit computed afterwards is not affected.
    TVozuCalcDigito calc;
    calc.PesoInicial = 1;
    calc.PesoFinal = 2;
    calc.PesoAtual = 2;
    calc.Regra = TVozuRegraDigito::rdModulo10;
    calc.Documento = campos;
    calc.Calcular();
    return campos + std::to_string(calc.Digito) + "0";
  }
  // Branch, account and account digit are expected to bring ten digits between them, since nothing
  // here pads them; OnlyNumber strips any punctuation they carry. The digit comes from
  // DigitoNossoNumero, unlike the branch above, which computes its own.
  return carteira + nosso + DigitoNossoNumero(titulo) + OnlyNumber(c->Agencia() + c->Conta() + c->ContaDigito) + "000";
}

// Gives the printed form, such as "0057/12345-7". The title plays no part in it.
std::string TVozuBancoItau::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "/" + c->Conta() + "-" + c->ContaDigito;
}

// The agreement field is left blank at the requested width. A negative width counts as zero,
// because converting it to size_t would ask for an enormous string.
std::string TVozuBancoItau::FormataConvenio(int largura) {
  return std::string(static_cast<size_t>(std::max(largura, 0)), ' ');
}
std::string TVozuBancoItau::FormataAgenciaDigito() { return " "; }
std::string TVozuBancoItau::FormataContaDigito() { return " "; }
// The account digit goes in the combined branch and account position, while the separate branch
// and account digit positions stay blank through the two methods above.
std::string TVozuBancoItau::FormataDigitoAgenciaConta() { return Poem_Zeros(Cedente()->ContaDigito, 1); }
// The pieces add up to 69 characters, 54 + 3 + 12, and have to keep that total so the header
// record keeps its length.
std::string TVozuBancoItau::ReservadoHeaderArquivo() { return std::string(54, ' ') + "000" + std::string(12, ' '); }

// The names compared depend on the layout in use: "CTR" finds "06" in CNAB 240 and "CT" finds it
// in CNAB 400. CNAB 240 ignores case, while CNAB 400 trims the name and then wants an exact match.
// A kind without a row is sent as "99".
std::string TVozuBancoItau::CodigoEspecieDoc(TVozuTitulo* titulo) {
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) {
    for (const TEspecie& e : kEspecies)
      if (vero::rtl::SameText(titulo->EspecieDoc, e.C240)) return std::string(e.Codigo);
  } else {
    const std::string especie = vero::rtl::Trim(titulo->EspecieDoc);
    // Without the test for an empty name, a title with a blank kind of document would match the
    // row of code "18" instead of falling through to "99".
    for (const TEspecie& e : kEspecies)
      if (!e.C400.empty() && especie == e.C400) return std::string(e.Codigo);
  }
  return "99";
}

// Serves both layouts; anyone who is neither a natural nor a legal person is sent as "9".
std::string TVozuBancoItau::CodigoTipoSacado(TVozuTitulo* titulo) {
  switch (titulo->Sacado()->Pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    default: return "9";
  }
}

// A protest date after the due date takes precedence over negativation and gives "81" for running
// days or "82" for working days. With a due date of the 10th and protest on the 15th in running
// days the code is "81". Negativation, "66", is looked at just when the protest dates do not
// qualify. Dates on or before the due date give no code.
std::string TVozuBancoItau::CodigoProtestoBaixa(TVozuTitulo* titulo) {
  std::string codigo;
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    if (titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos) codigo = "81";
    else if (titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis) codigo = "82";
  } else if (titulo->DataNegativacao() > 0 && titulo->DataNegativacao() > titulo->Vencimento()) {
    codigo = "66";
  }
  // The title itself is changed here, and MontarDetalheRemessa400 calls the method for this
  // effect. An instruction already chosen by the user is kept; blank and "00" both count as not
  // chosen.
  if (!codigo.empty() && Poem_Zeros(vero::rtl::Trim(titulo->Instrucao1), 2) == "00") titulo->Instrucao1 = codigo;
  return codigo;
}

// Leaves in two members the date and the day count that DiasProtestoRemessa reads, so it has to
// run for a title before that title's records are built; otherwise the values of the previous
// title would be used. Code "0" uses the payment limit date when there is one: due on the 10th
// with a limit on the 15th gives "5". Code "0" without a limit falls to the last branch, the
// protest date.
void TVozuBancoItau::DefinirProtestoNegativacao(TVozuTitulo* titulo) {
  const std::string codigo = CodigoNegativacaoProtesto(titulo);
  if (codigo == "7") {
    DataProtestoNegativacao = titulo->DataNegativacao();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeNegativacao());
  } else if (codigo == "0" && titulo->DataLimitePagto > 0) {
    DataProtestoNegativacao = titulo->DataLimitePagto;
    DiasProtestoNegativacao = std::to_string(vero::rtl::DaysBetween(titulo->Vencimento(), titulo->DataLimitePagto));
  } else if (codigo == "3" || codigo == "8") {
    // These two codes carry no date, and the zero date makes DiasProtestoRemessa answer "00".
    DataProtestoNegativacao = 0;
    DiasProtestoNegativacao = "0";
  } else {
    DataProtestoNegativacao = titulo->DataProtesto();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeProtesto());
  }
}

// Reads one more column when the complete number is wanted, which takes in the digit after it. In
// CNAB 400 that means columns 86 to 94 instead of 86 to 93. The chosen width stays in the member
// after the call, which is why both return readers hold a TRestaurarTamanhoNossoNum.
std::string TVozuBancoItau::LerNossoNumeroRetorno(const std::string& linha) {
  TamanhoMaximoNossoNum = VidoZizave()->LerNossoNumeroCompleto ? kTamanhoNossoNumero + 1 : kTamanhoNossoNumero;
  const int posicao = DefinePosicaoNossoNumeroRetorno();
  return CampoLinha(linha, posicao, posicao + TamanhoMaximoNossoNum - 1);
}

// The CNAB 240 column is also where kDifSegmentoP writes the number. The CNAB 400 column belongs
// to the return alone, as the remittance has the number at 63.
int TVozuBancoItau::DefinePosicaoNossoNumeroRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 41 : 86;
}
// In both layouts the three-digit carteira ends right before the nosso número: 38 + 3 = 41 and 83
// + 3 = 86. ProcessarRetorno400 reads columns 83 to 85 directly, so a change here does not reach
// it.
int TVozuBancoItau::DefinePosicaoCarteiraRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 38 : 83;
}

// No branch digit for Itaú, and web-service queries carry no situation.
void TVozuBancoItau::ValidaAgenciaDigito() {}
void TVozuBancoItau::ValidaIndicadorSituacao() {}

// Goes the opposite way from CodigoEspecieDoc for CNAB 400: 1 gives "DM", which would be written
// again as "01".
std::string TVozuBancoItau::EspecieDocDoCodigo400(int numero) {
  for (const TEspecieRetorno& e : kEspeciesRetorno)
    if (e.Numero == numero) return std::string(e.Texto);
  return "DV";
}

// The code is trimmed and compared without regard to case; a channel with no row gives an empty
// text.
std::string TVozuBancoItau::DescricaoCodigoLiquidacao(const std::string& codigo) {
  const std::string c = vero::rtl::Trim(codigo);
  for (const TCanalLiquidacao& l : kCanaisLiquidacao)
    if (vero::rtl::SameText(c, l.Codigo)) return std::string(l.Texto);
  return {};
}

// Checks the bank, reads the header, compares the assignor with the first detail, and then
// rebuilds the title list from the detail lines. The assignor's own data are overwritten with what
// the return says, and titles already in the list are dropped.
void TVozuBancoItau::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400);
  const TLayoutCNAB pD = PadraoCNAB(TRegistroPadraoCNAB::DetalheRetorno400);
  // The guard lives until the method ends, exceptions included, and covers the width changes made
  // by LerNossoNumeroRetorno.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // With no lines at all, at() throws std::out_of_range here; the size test below covers a return
  // that has just its header.
  const std::string& l0 = retorno.at(0);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));
  // The assignor's tax number is on the first detail: without one there is
  // nothing to read.
  if (retorno.size() < 2)
    throw EVidoZizave("O Arquivo de Retorno (" + boleto->NomeArqRetorno +
                      ")\r\nestá vazio.\r\n Não há dados para processar");

  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  // Branch, account and account digit stand in the same columns the remittance header uses in
  // kDifHeader400: 27 to 30, 33 to 37 and 38.
  const std::string agencia = vero::rtl::Trim(CampoLinha(l0, 27, 30));
  const std::string conta = vero::rtl::Trim(CampoLinha(l0, 33, 37));
  const std::string contaDigito = CampoLinha(l0, 38, 38);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);
  boleto->DataCreditoLanc = DataRetornoCNAB(l0, 114);

  const std::string& l1 = retorno[1];
  const bool cpf = LerNumeroCNAB(pD, "TipoInscricao", l1) == 1;
  // A CPF has eleven digits, so columns 7 to 17 are taken in place of the whole field, which is
  // wide enough for a CNPJ.
  const std::string cnpjcpf = cpf ? CampoLinha(l1, 7, 17) : LerCampoCNAB(pD, "CNPJCPF", l1);

  // The comparison has to come before the setters below: once they have run, the assignor would be
  // compared with the return's own data. It also precedes the clearing of the list, so an
  // exception raised here leaves the titles in place.
  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);
  c->SetTipoInscricao(cpf ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  // Itaú has no branch digit, so a fixed zero replaces whatever the assignor held.
  c->AgenciaDigito = "0";
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  boleto->ListadeBoletos()->Clear();

  // Remembers the latest title so that a type 3 line, which names no title itself, can be attached
  // to the one before it.
  TVozuTitulo* ultimo = nullptr;
  // The fields read from every line, looked up once.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(pD, "SeuNumero");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(pD, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(pD, "DataOcorrencia");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(pD, "NumeroDocumento");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(pD, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(pD, "ValorDocumento");
  const TCampoCNAB& cBancoCobrador = CampoExistenteCNAB(pD, "BancoCobrador");
  const TCampoCNAB& cAgenciaCobradora = CampoExistenteCNAB(pD, "AgenciaCobradora");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(pD, "ValorDespesaCobranca");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(pD, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(pD, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(pD, "ValorDesconto");
  const TCampoCNAB& cValorRecebido = CampoExistenteCNAB(pD, "ValorRecebido");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(pD, "ValorMoraJuros");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(pD, "ValorOutrosCreditos");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(pD, "DataCredito");
  // Starts after the header and stops before the last line, which is taken to be the trailer.
  // Writing i + 1 < size() avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty()) continue;
    // A type 3 line carries the PIX payload in columns 2 to 391, up to 390 characters, for the
    // title just read. It is ignored when no title has come before it.
    if (l[0] == '3') {
      if (ultimo != nullptr) ultimo->GetQrCode()->emv = vero::rtl::Trim(CampoLinha(l, 2, 391));
      continue;
    }
    if (l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    ultimo = t;
    t->SeuNumero = LerCampoCNAB(cSeuNumero, l);
    t->SetCarteira(CampoLinha(l, 83, 85));
    t->SetNossoNumero(LerNossoNumeroRetorno(l));
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, l)));
    t->OcorrenciaOriginal()->Tipo = tipo;
    t->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    // A date field of zeros means there is no date, so the write-off date keeps its default
    // instead of receiving a converted zero. The credit date below is treated the same way.
    if (LerNumeroCNAB(cDataOcorrencia, l) != 0) t->DataBaixa = t->DataOcorrencia;
    t->NumeroDocumento = LerCampoCNAB(cNumeroDocumento, l);
    t->SetVencimento(LerDataCNAB(cVencimento, l));
    t->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    // The fallback of -1 keeps an unreadable bank number apart from a bank field that really holds
    // zero.
    const int64_t bancoLiquidacao = NumeroOuPadrao(LerCampoCNAB(cBancoCobrador, l), -1);
    t->Liquidacao()->Banco = static_cast<int32_t>(bancoLiquidacao);
    t->Liquidacao()->Agencia = LerCampoCNAB(cAgenciaCobradora, l);
    t->Liquidacao()->Origem.clear();
    t->EspecieDoc = EspecieDocDoCodigo400(static_cast<int>(NumeroOuZero(CampoLinha(l, 174, 175))));
    t->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    t->ValorIOF = LerValorCNAB(cValorIOF, l);
    t->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    t->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    t->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    t->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    if (LerNumeroCNAB(cDataCredito, l) != 0) t->DataCredito = LerDataCNAB(cDataCredito, l);
    // These three occurrences bring a single four-digit reason in columns 302 to 305. The others
    // have room for four two-digit reasons, starting at columns 378, 380, 382 and 384.
    const bool motivoLongo = tipo == T::toRetornoAlegacaoDoSacado || tipo == T::toRetornoInstrucaoCancelada ||
                             tipo == T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
    std::vector<std::string> motivos;
    if (motivoLongo) motivos.push_back(CampoLinha(l, 302, 305));
    else
      for (int de = 378; de <= 384; de += 2) motivos.push_back(CampoLinha(l, de, de + 1));
    for (const std::string& m : motivos) {
      const int64_t numero = NumeroOuZero(m);
      // Zeros mark an unused reason position, so a field of "03000000" yields one reason.
      if (numero == 0) continue;
      // The code is stored as it was read, leading zeros included, and the description is added
      // right after it, so the two lists stay parallel by index.
      t->MotivoRejeicaoComando.push_back(m);
      t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, static_cast<int>(numero)));
    }
    t->Sacado()->NomeSacado = CampoLinha(l, 325, 354);
    t->CodigoLiquidacao = CampoLinha(l, 393, 394);
    t->CodigoLiquidacaoDescricao = DescricaoCodigoLiquidacao(t->CodigoLiquidacao);
  }
}

// The base class does the reading; the guard is needed because it can come back through
// LerNossoNumeroRetorno, which changes the width.
void TVozuBancoItau::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TVozuBancoClass::ProcessarRetorno240(retorno);
}

// Goes from type to code to text, looking first in the table of the current layout and then in the
// one common to both. A code found in neither gives an empty text. The code must begin with a
// number, since std::stoi throws otherwise.
std::string TVozuBancoItau::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const int codigo = std::stoi(CodigoDoTipoOcorrencia(tipo));
  const TOcorrenciaCNAB* o = TextoDoCodigo(OcorrenciasRetornoDoLayout(), codigo);
  if (o == nullptr) o = TextoDoCodigo(TabelasOcorrencia().RetornoComum, codigo);
  return std::string(o != nullptr ? o->Texto : std::string_view());
}

std::string TVozuBancoItau::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  // A rejected carnê entry shares the reasons listed for a refused record, so its type is swapped
  // before the lookup.
  if (tipo == T::toRetornoEntradaRejeitadaCarne) tipo = T::toRetornoRegistroRecusado;
  // The CNAB 400 reasons are used here whatever the layout in use.
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, tipo, motivo);
  if (m != nullptr) return std::string(m->Texto);
  // The code in at least two digits, then its first two: 1234 gives "12".
  int64_t numero = 0;
  // Converting to a number drops leading zeros before the code is shortened: "0007" becomes "7",
  // then "07 - Outros Motivos". Text that is not a number is kept as it came.
  std::string dois = vero::rtl::TryStrToInt64(vero::rtl::Trim(motivo), numero) ? std::to_string(numero) : motivo;
  if (dois.size() < 2) dois.insert(0, 2 - dois.size(), '0');
  return dois.substr(0, 2) + " - Outros Motivos";
}

namespace {
using F = TFormatoCampoCNAB;

// The single assignor code gives way to its parts over columns 27 to 38: four of branch, two
// zeros, five of account and one digit, twelve in all.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"Zeros31", 31, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 33, 5, F::Numero}),
    IncluirCampo({"ContaDigito", 38, 1, F::Texto}),
};
TLayoutCNAB Header400() {
  // The static table joins the standard record with the differences once, on the first call, and
  // later calls reuse it. The other layout functions work the same way.
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Columns are specific to the remittance: the nosso número is at 63 and the carteira at 84, while
// a return has them at 86 and 83. AvalistaOuMensagem runs over 352 to 391 and is composed by hand
// in MontarDetalheRemessa400, so its width and that code have to change together.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"CodigoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"NumeroInscricao", 4, 14, F::Numero}),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"Zeros22", 22, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 24, 5, F::Numero}),
    IncluirCampo({"ContaDigito", 29, 1, F::Texto}),
    IncluirCampo({"Zeros34", 34, 4, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 63, 8, F::Numero}),
    IncluirCampo({"Zeros71", 71, 13, F::Numero, "0"}),
    IncluirCampo({"Carteira", 84, 3, F::Texto}),
    IncluirCampo({"CodigoCarteira", 108, 1, F::Texto, "I"}),
    IncluirCampo({"Banco", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Numero}),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"CEPSacado", 327, 8, F::Numero}),
    IncluirCampo({"AvalistaOuMensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Unlike the detail, this record is described in full and not as a difference. The unnamed filler
// keeps the sequence in its place: 24 + 371 = 395, and six more columns reach 400.
constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"CodigoMulta", 2, 1, F::Numero},
    {"DataMulta", 3, 8, F::Data},
    {"PercentualMulta", 11, 13, F::Numero},
    {"", 24, 371, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The key and the transaction id have separate columns, but the writer fills one or the other and
// leaves the remaining one blank.
constexpr TCampoCNAB kPIX400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "3"},
    {"ChavePIX", 2, 77, F::Texto},
    {"TxId", 79, 64, F::Texto},
    {"", 143, 252, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The second and third discounts are blank, not zero, when there are none.
constexpr TCampoCNAB kEmailAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "5"},
    {"Email", 2, 120, F::Texto},
    {"TipoAvalista", 122, 2, F::Numero},
    {"CNPJCPFAvalista", 124, 14, F::Numero},
    {"EnderecoAvalista", 138, 40, F::Texto},
    {"BairroAvalista", 178, 12, F::Texto},
    {"CEPAvalista", 190, 8, F::Numero},
    {"CidadeAvalista", 198, 15, F::Texto},
    {"UFAvalista", 213, 2, F::Texto},
    {"", 215, 139, F::Texto},
    {"DataDesconto2", 354, 6, F::Texto},
    {"ValorDesconto2", 360, 13, F::Texto},
    {"DataDesconto3", 373, 6, F::Texto},
    {"ValorDesconto3", 379, 13, F::Texto},
    {"", 392, 3, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Stands in for the ordinary detail in the carteiras of kCarteiras61. The record type takes two
// columns here, not one, and the nosso número is followed by its digit at 26, which the ordinary
// detail does not carry. The field named Zeros347 holds the constant "01".
constexpr TCampoCNAB kDetalhe61[] = {
    {"TipoRegistro", 1, 2, F::Numero, "61"},
    {"Agencia", 3, 4, F::Numero},
    {"Zeros7", 7, 2, F::Numero, "00"},
    {"Conta", 9, 5, F::Numero},
    {"ContaDigito", 14, 1, F::Texto},
    {"Carteira", 15, 3, F::Texto},
    {"NossoNumero", 18, 8, F::Numero},
    {"DigitoNossoNumero", 26, 1, F::Texto},
    {"Zero27", 27, 1, F::Numero, "0"},
    {"Moeda", 28, 4, F::Texto, "R$"},
    {"ValorDocumento", 32, 13, F::Centavos},
    {"SeuNumero", 45, 10, F::Texto},
    {"Vencimento", 55, 6, F::Data},
    {"EspecieDoc", 61, 2, F::Numero},
    {"Aceite", 63, 1, F::Texto},
    {"DataDocumento", 64, 6, F::Data},
    {"TipoSacado", 70, 2, F::Numero},
    {"CNPJCPFSacado", 72, 15, F::Numero},
    {"NomeSacado", 87, 30, F::Texto},
    {"", 117, 9, F::Texto},
    {"EnderecoSacado", 126, 40, F::Texto},
    {"BairroSacado", 166, 12, F::Texto},
    {"CEPSacado", 178, 8, F::Numero},
    {"CidadeSacado", 186, 15, F::Texto},
    {"UFSacado", 201, 2, F::Texto},
    {"NomeAvalista", 203, 30, F::Texto},
    {"", 233, 4, F::Texto},
    {"LocalPagamento", 237, 55, F::Texto},
    {"", 292, 55, F::Texto},
    {"Zeros347", 347, 2, F::Numero, "01"},
    {"CNPJCPFAvalista", 349, 15, F::Texto},
    {"", 364, 31, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Four message lines of 69; the record is blank-filled to the file's 400 so
// its sequence stands where every other record has it.
constexpr TCampoCNAB kMensagem62[] = {
    {"TipoRegistro", 1, 2, F::Numero, "62"},
    {"Mensagem1", 3, 69, F::Texto},
    {"Mensagem2", 72, 69, F::Texto},
    {"Mensagem3", 141, 69, F::Texto},
    {"Mensagem4", 210, 69, F::Texto},
    {"", 279, 116, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Removed fields are those Itaú has no use for in this segment. The account block is laid out
// anew: branch at 19, account at 31, its digit at 37, carteira at 38, and the nosso número at 41
// with its digit at 49. The return positions 38 and 41 used by the reading methods follow the same
// arrangement.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("FormaCadastramento"),
    RemoverCampo("TipoDocumento"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("CodigoMora"),
    RemoverCampo("CodigoDesconto"),
    RemoverCampo("Moeda"),
    RemoverCampo("Contrato"),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    TrocarCampo({"Agencia", 19, 4, F::Numero}),
    IncluirCampo({"Zeros24", 24, 7, F::Numero, "0"}),
    TrocarCampo({"Conta", 31, 5, F::Numero}),
    TrocarCampo({"ContaDigito", 37, 1, F::Texto}),
    TrocarCampo({"Carteira", 38, 3, F::Texto}),
    TrocarCampo({"NossoNumero", 41, 8, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 49, 1, F::Texto}),
    IncluirCampo({"Zeros58", 58, 5, F::Numero, "0"}),
    TrocarCampo({"NumeroDocumento", 63, 10, F::Texto}),
    IncluirCampo({"Zero118", 118, 1, F::Numero, "0"}),
    IncluirCampo({"Zero142", 142, 1, F::Numero, "0"}),
    TrocarCampo({"DiasBaixa", 225, 2, F::Numero}),
    IncluirCampo({"Zeros227", 227, 13, F::Numero, "0"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// Both names are cut down to 30 columns, and the person types become one-digit fields that take
// the codes from CodigoTipoSacado and CodigoTipoSacadoAvalista.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("TipoInscricaoSacado"),
    RemoverCampo("TipoInscricaoAvalista"),
    IncluirCampo({"TipoSacado", 18, 1, F::Numero}),
    TrocarCampo({"NomeSacado", 34, 30, F::Texto}),
    IncluirCampo({"TipoAvalista", 154, 1, F::Numero}),
    TrocarCampo({"NomeAvalista", 170, 30, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Constant zeros at 18 and 42 are written and the two discount codes are dropped, so a second or
// third discount is told by its date and value. The zeros from 208 now run eight columns, to 215,
// and absorb the removed field at 211.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("CodigoDesconto2"),
    RemoverCampo("CodigoDesconto3"),
    RemoverCampo("Zeros211"),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    IncluirCampo({"Zero42", 42, 1, F::Numero, "0"}),
    TrocarCampo({"Zeros208", 208, 8, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Compared with the trimmed carteira. "196" is also among the carteiras whose free field carries
// seu número, so such a title follows both special rules.
constexpr std::string_view kCarteiras61[] = {"102", "103", "107", "172", "173", "196"};
}  // namespace

TLayoutCNAB TVozuBancoItau::LayoutHeader400() { return Header400(); }
TLayoutCNAB TVozuBancoItau::LayoutDetalhe400() { return Detalhe400(); }
namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // A record not named here keeps the default of TLayoutsCNAB. Static storage lets the constructor
  // pass on a reference that stays valid for the life of the program.
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Header400 = &TVozuBancoItau::LayoutHeader400,
      .Detalhe400 = &TVozuBancoItau::LayoutDetalhe400,
  };
  return kLayouts;
}
}  // namespace

// The protest or negativation days the records carry: only for a date
// after the due date.
std::string TVozuBancoItau::DiasProtestoRemessa(TVozuTitulo* titulo) {
  // Reads the members left by DefinirProtestoNegativacao, which must have run for this same title.
  // A date equal to the due date also gives "00".
  if (DataProtestoNegativacao == 0 || DataProtestoNegativacao <= titulo->Vencimento()) return "00";
  const int64_t dias = NumeroOuZero(DiasProtestoNegativacao);
  return DiasRegistroCNAB(dias, 2, titulo);
}

// The remittance number is not used, as the header has no field filled from it here. Being the
// first record pushed, the header also sets the count from which the details take their sequence.
void TVozuBancoItau::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", c->Conta()},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", c->Nome},
          {"Banco", Numero},
          {"NomeBanco", Nome},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
      })));
}

// A guarantor's tax number decides first: 11 characters give "3", 14 give "4" and any other length
// "9". Without a guarantor the assignor's own type gives "1" or "2". Punctuation is removed before
// counting.
std::string TVozuBancoItau::CodigoInscricao400(TVozuTitulo* titulo) {
  const std::string avalista = OnlyAlphaNum(titulo->Sacado()->SacadoAvalista()->CNPJCPF);
  if (!avalista.empty()) return avalista.size() == 11 ? "3" : avalista.size() == 14 ? "4" : "9";
  return Cedente()->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

// Takes the first four messages, and further ones are not sent. The second argument is the number
// of records already in the remittance: after a header and one type 61 record it is 2, so this
// record gets sequence 3. An empty result means there is nothing to append.
std::string TVozuBancoItau::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.empty()) return {};
  // Absent lines become empty strings, so a title with two messages leaves the third and fourth
  // fields blank without reading past the vector.
  auto linha = [&m](size_t i) { return i < m.size() ? m[i] : std::string(); };
  return MontarRegistroCNAB(kMensagem62, 400,
                            {
                                {"Mensagem1", linha(0)},
                                {"Mensagem2", linha(1)},
                                {"Mensagem3", linha(2)},
                                {"Mensagem4", linha(3)},
                                {"Sequencia", registrosGravados + 1},
                            });
}

// Appends all the records of one title. The carteiras of kCarteiras61 get a type 61 record and
// perhaps a type 62 with messages; the others get the detail, followed as needed by the fine, PIX
// and e-mail or guarantor records. The header must already be in the vector, since the sequence
// numbers are counted from its size.
void TVozuBancoItau::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();

  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string dataMora = DataMoraJuros(titulo, "ddmmyy");
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyy");
  const std::string inscricao = CodigoInscricao400(titulo);
  // Has to agree with the code written beside it: "3" and "4" announce the guarantor's number, and
  // the remaining codes go with the assignor's.
  const std::string numeroInscricao =
      (inscricao == "3" || inscricao == "4") ? OnlyAlphaNum(a->CNPJCPF) : OnlyAlphaNum(c->CNPJCPF());
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string tipoAvalista = CodigoTipoSacadoAvalista(titulo);
  // Called for its effect on Instrucao1, with the result dropped. It must stay above the reading
  // of i1, or a protest code would miss this record.
  CodigoProtestoBaixa(titulo);
  // Prepares the date and days that DiasProtestoRemessa uses when the detail is built further
  // down.
  DefinirProtestoNegativacao(titulo);

  std::string mensagem;
  for (const std::string& l : titulo->Mensagem) {
    if (!mensagem.empty()) mensagem += ' ';
    mensagem += vero::rtl::Trim(l);
  }
  mensagem = vero::rtl::Trim(mensagem);
  const std::string i1 = PadLeft(vero::rtl::Trim(titulo->Instrucao1), 2, '0');
  const std::string i2 = PadLeft(vero::rtl::Trim(titulo->Instrucao2), 2, '0');
  std::string avalistaOuMensagem;
  // Instruction 94 sends up to 30 characters of message with no interest date, and it wins when 93
  // is present too. The other two forms fill the 40 columns from 352: 30 of message or guarantor's
  // name, four blanks, and the six-digit date at 386 to 391.
  if (i1 == "94" || i2 == "94")
    avalistaOuMensagem = mensagem.substr(0, std::min<size_t>(mensagem.size(), 30));
  else if (i1 == "93" || i2 == "93")
    avalistaOuMensagem = PadRight(mensagem, 30) + Space(4) + dataMora;
  else
    avalistaOuMensagem = PadRight(a->NomeAvalista, 30) + Space(4) + dataMora;

  const std::string carteira = PadLeft(titulo->Carteira(), 3, ' ');
  const std::string carteiraAparada = vero::rtl::Trim(titulo->Carteira());
  const bool registro61 =
      std::find(std::begin(kCarteiras61), std::end(kCarteiras61), carteiraAparada) != std::end(kCarteiras61);
  const std::string endereco = EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento);
  // Gives the sequence of the record about to be pushed: with the header alone in the vector it
  // answers 2. It relies on one vector entry per record and on being called while the record is
  // composed, before push_back adds it.
  auto proximo = [&remessa] { return static_cast<int64_t>(remessa.size()) + 1; };

  if (registro61) {
    // The digit is the last character of the printed form, so it is taken from there, and an empty
    // form gives an empty digit.
    const std::string formatado = FormataNossoNumero(titulo);
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kDetalhe61, 400,
        {
            {"Agencia", OnlyNumber(c->Agencia())},
            {"Conta", OnlyNumber(c->Conta())},
            {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
            {"Carteira", carteira},
            {"NossoNumero", titulo->GetNossoNumero()},
            {"DigitoNossoNumero", formatado.empty() ? std::string() : formatado.substr(formatado.size() - 1)},
            {"ValorDocumento", titulo->ValorDocumento()},
            {"SeuNumero", titulo->SeuNumero},
            {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
            {"EspecieDoc", especie},
            {"Aceite", aceite},
            {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
            {"TipoSacado", tipoSacado},
            {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
            {"NomeSacado", s->NomeSacado},
            {"EnderecoSacado", endereco},
            {"BairroSacado", s->Bairro},
            {"CEPSacado", OnlyNumber(s->CEP)},
            {"CidadeSacado", s->Cidade},
            {"UFSacado", s->UF},
            {"NomeAvalista", a->NomeAvalista},
            {"LocalPagamento", TiraAcentos(titulo->LocalPagamento)},
            {"CNPJCPFAvalista", PadRight(a->CNPJCPF, 15, '0')},
            {"Sequencia", proximo()},
        })));
    // Called after the push above, so the size passed already counts the type 61 record.
    const std::string registroMensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
    if (!registroMensagem.empty()) remessa.push_back(MaiusculasRemessa(registroMensagem));
    // Titles of these carteiras end here, without the fine, PIX or e-mail records below.
    return;
  }

  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"CodigoInscricao", inscricao},
          {"NumeroInscricao", numeroInscricao},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"Carteira", carteira},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Banco", Numero},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", i1},
          {"Instrucao2", i2},
          {"ValorMora", CentesimosCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"AvalistaOuMensagem", avalistaOuMensagem},
          {"DiasProtesto", DiasProtestoRemessa(titulo)},
          {"Sequencia", proximo()},
      })));
  // Written just for a positive fine; code "1" announces a fixed amount and "2" a percentage, and
  // the value goes to the same field in hundredths either way.
  if (titulo->PercentualMulta > 0)
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kMulta400, 400,
        {
            {"CodigoMulta", titulo->MultaValorFixo ? "1" : "2"},
            {"DataMulta", TValorCNAB::Data(titulo->DataMulta > 0 ? titulo->DataMulta : 0)},
            {"PercentualMulta", CentesimosCNAB(titulo->PercentualMulta)},
            {"Sequencia", proximo()},
        })));
  // The assignor's PIX key decides whether the record exists. When the title's QR code already has
  // a transaction id, that id is sent and the key column stays blank.
  const std::string chave = c->PIX()->Chave;
  if (!chave.empty()) {
    const std::string txId = titulo->GetQrCode()->txId;
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kPIX400, 400,
                                                         {
                                                             {"ChavePIX", txId.empty() ? chave : std::string()},
                                                             {"TxId", txId},
                                                             {"Sequencia", proximo()},
                                                         })));
  }
  // An e-mail or a guarantor's tax number is enough for this record, which also takes the second
  // and third discounts.
  if (!s->Email.empty() || !a->CNPJCPF.empty()) {
    // The amount decides, not the date: a discount of zero leaves six blanks even if a date is
    // set.
    auto data = [](Currency valor, vero::rtl::TDateTime d) {
      return valor > Currency{} ? FormatarData("ddmmyy", d) : Space(6);
    };
    // The field is text, so the zeros have to be added here: 12.50 becomes 1250 and then
    // "0000000001250". Without a discount it is 13 blanks.
    auto valor = [](Currency v) {
      return v > Currency{} ? ZerosEsquerda(CentesimosCNAB(v.ToDouble()), 13) : Space(13);
    };
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kEmailAvalista400, 400,
        {
            {"Email", s->Email},
            {"TipoAvalista", tipoAvalista},
            {"CNPJCPFAvalista", OnlyAlphaNum(a->CNPJCPF)},
            {"EnderecoAvalista", EnderecoCNAB(a->Logradouro, a->Numero, a->Complemento)},
            {"BairroAvalista", a->Bairro},
            {"CEPAvalista", OnlyNumber(a->CEP)},
            {"CidadeAvalista", a->Cidade},
            {"UFAvalista", a->UF},
            {"DataDesconto2", data(titulo->ValorDesconto2, titulo->DataDesconto2)},
            {"ValorDesconto2", valor(titulo->ValorDesconto2)},
            {"DataDesconto3", data(titulo->ValorDesconto3, titulo->DataDesconto3)},
            {"ValorDesconto3", valor(titulo->ValorDesconto3)},
            {"Sequencia", proximo()},
        })));
  }
}

// Returns segments P and Q, and R when needed, joined by kQuebraRegistroCNAB with no break after
// the last. Titles are counted once and details once per segment, and these lot counters continue
// from one title to the next. With the counter at zero, a first title with all three segments gets
// record numbers 1, 2 and 3, and the next starts at 4.
std::string TVozuBancoItau::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  ++QtdeTitulosLote;
  ++QtdeDetalhesLote;
  // Kept in a member and written in all the title's segments; it also decides below whether
  // segment R is sent.
  CodigoOcorrenciaAtual = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string protesto = CodigoNegativacaoProtesto(titulo);
  // Must precede the building of segment P, where DiasProtestoRemessa reads the date and days it
  // leaves.
  DefinirProtestoNegativacao(titulo);
  const std::string dataMora = DataMoraJuros(titulo, "ddmmyyyy");
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyyyy");
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string tipoAvalista = CodigoTipoSacadoAvalista(titulo);
  ValorTotalLote += titulo->ValorDocumento().ToDouble();

  // A write-off counts if its date is set and falls after the due date. Due on 1 June with
  // write-off on 1 July sends code "1" and 30 days; otherwise the code is "0" and the days "00".
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const std::string banco = ZerosEsquerda(Numero, 3);
  std::string segmentos = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote},
          {"Ocorrencia", CodigoOcorrenciaAtual},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", c->ContaDigito},
          {"Carteira", PadLeft(titulo->Carteira(), 3, ' ')},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"DataMora", dataMora},
          {"ValorMora", titulo->ValorMoraJuros > 0 ? CentesimosCNAB(titulo->ValorMoraJuros) : int64_t{0}},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", DiasProtestoRemessa(titulo)},
          {"CodigoBaixa", baixa ? "1" : "0"},
          {"DiasBaixa", baixa ? DiasRegistroCNAB(DiasEntre(titulo->Vencimento(), titulo->DataBaixa), 2,
                                                 titulo)
                              : std::string("00")},
      });
  // Raised before the segment is built, so that the number written in it is its own and not that
  // of segment P.
  ++QtdeDetalhesLote;
  segmentos += kQuebraRegistroCNAB;
  segmentos += MontarRegistroCNAB(SegmentoQ(), 240,
                                  {
                                      {"Banco", banco},
                                      {"NumeroRegistro", QtdeDetalhesLote},
                                      {"Ocorrencia", CodigoOcorrenciaAtual},
                                      {"TipoSacado", tipoSacado},
                                      {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
                                      {"NomeSacado", s->NomeSacado},
                                      {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
                                      {"BairroSacado", s->Bairro},
                                      {"CEPSacado", s->CEP},
                                      {"CidadeSacado", s->Cidade},
                                      {"UFSacado", s->UF},
                                      {"TipoAvalista", tipoAvalista},
                                      {"CNPJCPFAvalista", a->CNPJCPF},
                                      {"NomeAvalista", a->NomeAvalista},
                                  });
  const bool multa = titulo->PercentualMulta > 0;
  // Segment R goes with occurrence "01" alone, and then just when there is a second discount, a
  // third discount or a fine to carry. Since one of them is enough, the fields of the absent ones
  // are set to zero individually, so a leftover date without its amount is not sent.
  if (CodigoOcorrenciaAtual == "01" &&
      (titulo->ValorDesconto2 > Currency{} || titulo->ValorDesconto3 > Currency{} || multa)) {
    ++QtdeDetalhesLote;
    segmentos += kQuebraRegistroCNAB;
    segmentos += MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", QtdeDetalhesLote},
            {"Ocorrencia", CodigoOcorrenciaAtual},
            {"DataDesconto2", TValorCNAB::Data(titulo->ValorDesconto2 > Currency{} ? titulo->DataDesconto2 : 0)},
            {"ValorDesconto2", titulo->ValorDesconto2},
            {"DataDesconto3", TValorCNAB::Data(titulo->ValorDesconto3 > Currency{} ? titulo->DataDesconto3 : 0)},
            {"ValorDesconto3", titulo->ValorDesconto3},
            {"CodigoMulta", !multa ? "0" : titulo->MultaValorFixo ? "1" : "2"},
            {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
            {"PercentualMulta", multa ? CentesimosCNAB(titulo->PercentualMulta) : int64_t{0}},
        });
  }
  return segmentos;
}

}  // namespace vero::boleto
