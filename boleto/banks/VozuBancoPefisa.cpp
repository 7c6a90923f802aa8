#include "boleto/banks/VozuBancoPefisa.h"

#include <algorithm>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoPefisaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 12, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "174"}),
    RemoverCampo("NomeBanco"),
    IncluirCampo({"NumeroRemessa", 387, 8, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Pefisa", R::Header400, kDifHeader400};
  return t;
}

// Positions 1 to 400 of the detail; 401 to 710 follow on the same line.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorIOF"),
    IncluirCampo({"TipoInscricaoCedente", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoTransmissao", 18, 12, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 12, F::Texto}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"DataMulta", 193, 6, F::Data}),
    IncluirCampo({"CodigoMulta", 382, 1, F::Texto}),
    IncluirCampo({"PercentualMulta", 383, 2, F::Numero}),
    IncluirCampo({"DataMoraJuros", 386, 6, F::Data}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
constexpr TCampoCNAB kComplemento710[] = {
    {"TipoInscricaoCedente2", 401, 2, F::Numero},
    {"CNPJCPFCedente2", 403, 14, F::Numero},
    {"NomeCedente", 417, 40, F::Texto},
    {"EnderecoCedente", 457, 40, F::Texto},
    {"CidadeCedente", 497, 15, F::Texto},
    {"UFCedente", 512, 2, F::Texto},
    {"CEPCedente", 514, 8, F::Texto},
    {"EmailSacado", 522, 120, F::Texto},
    {"DataDesconto2", 642, 6, F::Texto},
    {"ValorDesconto2", 648, 13, F::Texto},
    {"DataDesconto3", 661, 6, F::Texto},
    {"ValorDesconto3", 667, 13, F::Texto},
    {"TipoPagamento", 680, 1, F::Texto},
    {"TipoValorPagamento", 681, 1, F::Texto},
    {"ValorMinimo", 682, 13, F::Texto},
    {"ValorMaximo", 695, 13, F::Texto},
    {"", 708, 1, F::Texto},
    {"QtdePagamentoParcial", 709, 2, F::Texto},
};
TLayoutCNAB Detalhe400() {
  static const std::vector<TCampoCNAB> t = [] {
    const TLayoutBancoCNAB inicio{"Pefisa", R::Detalhe400, kDifDetalhe400};
    return JuntarLayoutsCNAB({inicio.Campos(), kComplemento710});
  }();
  return t;
}
constexpr int kLarguraDetalhe = 710;

constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"", 322, 44, F::Texto},
    {"NumeroDocumento", 366, 10, F::Texto},
    {"Vencimento", 376, 6, F::Data},
    {"ValorDocumento", 382, 13, F::Centavos},
    {"Sequencia", 395, 6, F::Numero},
};
TLayoutCNAB Mensagem400() { return kMensagem400; }

constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"Carteira", 22, 3, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Pefisa", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &Mensagem400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

std::string CodigoTipoPagamento(TTipo_Pagamento tipo) {
  switch (tipo) {
    case TTipo_Pagamento::tpAceita_Qualquer_Valor: return "1";
    case TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo: return "2";
    case TTipo_Pagamento::tpSomente_Valor_Minimo: return "4";
    default: return "3";
  }
}

// A fixed fine is sent as its percentage of the amount.
double PercentualMultaRemessa(const TVozuTitulo* t) {
  if (!t->MultaValorFixo) return t->PercentualMulta;
  const double valor = t->ValorDocumento().ToDouble();
  return valor <= 0 ? 0 : t->PercentualMulta / valor * 100;
}

double MoraDiaria(const TVozuTitulo* t) {
  const double mora = t->ValorMoraJuros;
  if (mora <= 0) return 0;
  const double valor = t->ValorDocumento().ToDouble();
  switch (t->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjTaxaMensal: return ArredondarABNT(mora / 30 * valor / 100, 2);
    case TVozuCodigoJuros::cjValorMensal: return ArredondarABNT(mora / 30, 2);
    case TVozuCodigoJuros::cjTaxaDiaria: return ArredondarABNT(valor / 100 * mora, 2);
    default: return mora;
  }
}

vero::rtl::TDateTime DesdeDoisMil(vero::rtl::TDateTime data) {
  return data < vero::rtl::EncodeDate(2000, 1, 1) ? vero::rtl::TDateTime(0) : data;
}
std::string DataOuBrancos(vero::rtl::TDateTime data) {
  return data < vero::rtl::EncodeDate(2000, 1, 1) ? Space(6) : FormatarData("ddmmyy", data);
}
std::string Centavos13(Currency v) { return Poem_Zeros((v.Raw() + 50) / 100, 13); }

// Blank without an amount; an amount in cents; a negative amount sends the
// percentage instead.
std::string LimitePagamento(Currency valor, Currency percentual) {
  if (valor.Raw() == 0) return Space(13);
  if (valor.Raw() > 0) return Centavos13(valor);
  return Centavos13(percentual);
}

std::string DocumentoOuSeuNumero(const TVozuTitulo* t) {
  return t->NumeroDocumento.empty() ? t->SeuNumero : t->NumeroDocumento;
}

// A six-digit ddmmyy field of a return, read only when it is a number above 0.
vero::rtl::TDateTime DataSeHouver(const std::string& linha, int de) {
  return NumeroOuZero(CampoLinha(linha, de, de + 5)) > 0 ? DataRetornoCNAB(linha, de) : vero::rtl::TDateTime(0);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoPefisa(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoPefisa>(owner);
}

TVozuBancoPefisa::TVozuBancoPefisa(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasPefisa);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 174;
  Digito = 0;
  Nome = "PEFISA";
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 12;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 22;
  LayoutVersaoLote = 0;
  PesoInicialNossoNumero = 2;
  PesoFinalNossoNumero = 7;
}

std::string TVozuBancoPefisa::RegistroPefisa(const std::string& registro) const {
  return TiraAcentos(MaiusculasRemessa(registro));
}

std::string TVozuBancoPefisa::DefineLocalPagamento() { return "Pagavel em toda rede bancaria"; }

std::string TVozuBancoPefisa::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto == 1 ? "P" : std::to_string(calc.Digito);
}

std::string TVozuBancoPefisa::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(OnlyNumber(c->CodigoCedente), 12, '0') + PadLeft(titulo->GetNossoNumero(), 10, '0') +
         PadLeft(titulo->Carteira(), 2, '0') + (c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "4" : "3");
}

std::string TVozuBancoPefisa::CodigoEspecieDoc(TVozuTitulo* titulo) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"DS", "02"}, {"NP", "03"}, {"NS", "04"}, {"REC", "05"}, {"LC", "06"},
      {"FC", "07"}, {"CN", "08"}, {"CT", "09"}, {"CQ", "10"}, {"CS", "11"},  {"MS", "12"},
      {"ND", "13"}, {"DD", "15"}, {"CPS", "17"}, {"FT", "31"}, {"OUT", "99"},
  };
  const std::string chave = vero::rtl::UpperCase(titulo->EspecieDoc);
  for (const auto& [sigla, codigo] : kEspecies)
    if (chave == sigla) return std::string(codigo);
  return titulo->EspecieDoc;
}

void TVozuBancoPefisa::ValidaAgenciaDigito() {}

std::string TVozuBancoPefisa::DescricaoMotivoRejeicao(T tipo, int motivo) {
  const std::string codigo = std::to_string(motivo);
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivosPefisa, tipo, codigo);
  if (m == nullptr) m = MotivoDoCodigo(kMotivosGeraisPefisa, T::toTipoOcorrenciaNenhum, codigo);
  return m != nullptr ? std::string(m->Texto) : std::string();
}

std::string TVozuBancoPefisa::FormataNossoNumero(TVozuTitulo* titulo) {
  return "0" + titulo->Carteira() + titulo->GetNossoNumero() + " " + DigitoNossoNumero(titulo);
}

std::string TVozuBancoPefisa::FormataCodigoCedente(TVozuTitulo*) {
  return Cedente()->Agencia() + "/" + Cedente()->CodigoCedente;
}

void TVozuBancoPefisa::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(RegistroPefisa(MontarRegistroCNAB(Header400(), 400,
                                                      {
                                                          {"CodigoCedente", c->CodigoCedente},
                                                          {"NomeCedente", c->Nome},
                                                          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                          {"NumeroRemessa", numeroRemessa},
                                                      })));
}

std::string TVozuBancoPefisa::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não implementado CNAB240");
}

void TVozuBancoPefisa::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string inscricao = Poem_Zeros(CodigoTipoInscricao(), 2);
  const bool semLimite = titulo->ValorMinPagamento.Raw() == 0 || titulo->ValorMaxPagamento.Raw() == 0;
  const std::string tipoLimite = semLimite ? " " : titulo->PercentualMinPagamento.Raw() > 0 ? "P" : "V";
  remessa.push_back(RegistroPefisa(MontarRegistroCNAB(
      Detalhe400(), kLarguraDetalhe,
      {
          {"TipoInscricaoCedente", inscricao},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoTransmissao", c->CodigoTransmissao},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"NossoNumero", "0" + titulo->GetNossoNumero() + DigitoNossoNumero(titulo)},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", DocumentoOuSeuNumero(titulo)},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"ProtestoBaixa", CodigoProtestoBaixa(titulo)},
          {"MoraDiaria", CentesimosParCNAB(MoraDiaria(titulo))},
          {"DataDesconto", TValorCNAB::Data(DesdeDoisMil(titulo->DataDesconto))},
          {"ValorDesconto", titulo->ValorDesconto},
          {"DataMulta", TValorCNAB::Data(DesdeDoisMil(titulo->DataMulta))},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", static_cast<int64_t>(std::nearbyint(PercentualMultaRemessa(titulo)))},
          {"DataMoraJuros", TValorCNAB::Data(DesdeDoisMil(titulo->DataMoraJuros))},
          {"DiasProtesto", static_cast<int64_t>(titulo->DiasDeProtesto())},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
          {"TipoInscricaoCedente2", inscricao},
          {"CNPJCPFCedente2", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"NomeCedente", c->Nome},
          {"EnderecoCedente", EnderecoCNAB(c->Logradouro, c->NumeroRes, c->Complemento)},
          {"CidadeCedente", c->Cidade},
          {"UFCedente", c->UF},
          {"CEPCedente", OnlyNumber(c->CEP)},
          {"EmailSacado", s->Email},
          {"DataDesconto2", DataOuBrancos(titulo->DataDesconto2)},
          {"ValorDesconto2", titulo->ValorDesconto2.Raw() > 0 ? Centavos13(titulo->ValorDesconto2) : Space(13)},
          {"DataDesconto3", DataOuBrancos(titulo->DataDesconto3)},
          {"ValorDesconto3", titulo->ValorDesconto3.Raw() > 0 ? Centavos13(titulo->ValorDesconto3) : Space(13)},
          {"TipoPagamento", CodigoTipoPagamento(titulo->TipoPagamento)},
          {"TipoValorPagamento", tipoLimite},
          {"ValorMinimo", LimitePagamento(titulo->ValorMinPagamento, titulo->PercentualMinPagamento)},
          {"ValorMaximo", LimitePagamento(titulo->ValorMaxPagamento, titulo->PercentualMaxPagamento)},
          {"QtdePagamentoParcial",
           titulo->QtdePagamentoParcial == 0 ? Space(2) : Poem_Zeros(titulo->QtdePagamentoParcial, 2)},
      })));
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(RegistroPefisa(mensagem));
}

std::string TVozuBancoPefisa::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.size() < 2) return "";
  return MontarRegistroCNAB(kMensagem400, 400,
                            {
                                {"Mensagem2", LinhaOuVazia(m, 1)},
                                {"Mensagem3", LinhaOuVazia(m, 2)},
                                {"Mensagem4", LinhaOuVazia(m, 3)},
                                {"Mensagem5", LinhaOuVazia(m, 4)},
                                {"NumeroDocumento", DocumentoOuSeuNumero(titulo)},
                                {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
                                {"ValorDocumento", titulo->ValorDocumento()},
                                {"Sequencia", static_cast<int64_t>(registrosGravados) + 1},
                            });
}

void TVozuBancoPefisa::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = DetalheRetorno400();
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string conta = vero::rtl::Trim(CampoLinha(l0, 27, 37));
  const std::string contaDigito = CampoLinha(l0, 38, 38);
  const std::string beneficiario = vero::rtl::Trim(CampoLinha(l0, 39, 50));
  const std::string codigoEmpresa = conta + contaDigito;
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(LerCampoCNAB(h, "NumeroArquivo", l0)));
  if (NumeroOuZero(CampoLinha(l0, 95, 100)) > 0) boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  if (NumeroOuZero(CampoLinha(l0, 380, 385)) > 0) boleto->DataCreditoLanc = LerDataCNAB(h, "DataCredito", l0);

  const std::string& l1 = retorno.at(1);
  const bool fisica = NumeroOuZero(CampoLinha(l1, 2, 3)) == 11;
  const std::string inscricao = fisica ? CampoLinha(l1, 7, 17) : CampoLinha(l1, 4, 17);
  // The assignor keeps its account zero-filled to twelve digits while the
  // file has eleven for it, so the account is compared as a number.
  const bool mesmaConta = RemoveZerosEsquerda(codigoEmpresa) == RemoveZerosEsquerda(c->Conta() + c->ContaDigito);
  if (!boleto->LeCedenteRetorno && (codigoEmpresa != c->CodigoTransmissao || !mesmaConta))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido");
  c->SetTipoInscricao(fisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    try {
      c->SetCNPJCPF(inscricao);
    } catch (const vero::rtl::Exception&) {
      // A tax number the assignor refuses leaves its own in place.
    }
    c->CodigoCedente = beneficiario;
    c->Nome.clear();
    c->SetAgencia("");
    c->AgenciaDigito.clear();
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoTransmissao = codigoEmpresa;
  }

  boleto->ListadeBoletos()->Clear();
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->SetNossoNumero(LerNossoNumeroRetorno(linha));
    std::string codigo = LerCampoCNAB(cOcorrencia, linha);
    if (vero::rtl::Trim(codigo).empty()) codigo = "00";
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(codigo)));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    titulo->DataOcorrencia = DataSeHouver(linha, 111);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const vero::rtl::TDateTime vencimento = DataSeHouver(linha, 147);
    if (vencimento > 0) titulo->SetVencimento(vencimento);
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->Liquidacao()->Banco = static_cast<int32_t>(NumeroOuPadrao(LerCampoCNAB(d, "BancoCobrador", linha), -1));
    titulo->Liquidacao()->Agencia = LerCampoCNAB(d, "AgenciaCobradora", linha);
    titulo->Liquidacao()->Origem.clear();
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->ValorPago = titulo->ValorRecebido;
    titulo->ValorMoraJuros = NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    const vero::rtl::TDateTime credito = DataSeHouver(linha, 296);
    if (credito > 0) titulo->DataCredito = credito;

    if (NumeroOuZero(codigo) == 19) {
      const std::string aceite = CampoLinha(linha, 295, 295);
      titulo->MotivoRejeicaoComando.push_back(aceite);
      titulo->DescricaoMotivoRejeicaoComando.push_back(aceite == "A" ? "A - Aceito" : "D - Desprezado");
      continue;
    }
    const std::string motivos = LerCampoCNAB(cMotivos, linha);
    for (size_t m = 0; m < 10; m += 2) {
      std::string motivo = motivos.substr(m, 2);
      if (vero::rtl::Trim(motivo).empty()) motivo = "00";
      // A reason that is no number stops the reading, as the bank's file is then not understood.
      const int numero = vero::rtl::StrToInt(motivo);
      if (m == 0 && numero == 0) {
        static constexpr int kSemMotivo[] = {2, 6, 9, 10, 15, 17};
        const int oc = static_cast<int>(NumeroOuZero(codigo));
        if (std::find(std::begin(kSemMotivo), std::end(kSemMotivo), oc) == std::end(kSemMotivo)) {
          titulo->MotivoRejeicaoComando.push_back("00");
          titulo->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
          continue;
        }
      } else if (m > 0 && numero == 0) {
        continue;
      }
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, numero));
    }
  }
}

}  // namespace vero::boleto
