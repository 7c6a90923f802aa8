#include "boleto/banks/VozuBancoCresol.h"

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"AgenciaDigito", 23, 1, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 46, 12, F::Numero}),
    IncluirCampo({"ZerosNossoNumero", 38, 8, F::Numero, "0"}),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
    TrocarCampo({"FormaCadastramento", 59, 1, F::Numero, "0"}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "0"}),
    RemoverCampo("DigitoAgenciaCobradora"),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Numero, "0"}),
    RemoverCampo("DiasBaixa"),
    TrocarCampo({"Contrato", 230, 11, F::Numero, "0"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
    TrocarCampo({"CNPJCPFAvalista", 155, 15, F::Numero, "0"}),
    RemoverCampo("NomeAvalista"),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"DataMulta", 67, 8, F::Numero}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Cresol", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// The SC/RS records with this layout's segments.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &TVozuBancoCresol::LayoutSegmentoP,
      .SegmentoQ = &TVozuBancoCresol::LayoutSegmentoQ,
      .SegmentoR = &TVozuBancoCresol::LayoutSegmentoR,
      .Header400 = &TVozuBancoCresolSCRS::LayoutHeader400,
      .Detalhe400 = &TVozuBancoCresolSCRS::LayoutDetalhe400,
      .Mensagem400 = &TVozuBancoCresolSCRS::LayoutMensagem400,
      .Retorno400 = &TVozuBancoCresolSCRS::LayoutRetorno400,
  };
  return kLayouts;
}

struct TEspecie {
  std::string_view Especie, Codigo;
};
// Matched exactly, blanks and case included; any other kind is "99".
constexpr TEspecie kEspecies[] = {
    {"CH", "01"}, {"DM", "02"}, {"DMI", "02"}, {"DS", "04"}, {"DSI", "04"}, {"DR", "06"},
    {"LC", "07"}, {"NP", "12"}, {"RC", "17"},  {"ND", "19"}, {"BDP", "32"},
};

// The movement codes the segments know; any other kind registers.
struct TMovimento {
  T Tipo;
  std::string_view Codigo;
};
constexpr TMovimento kMovimentos[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "11"},
};

int Inteiro(const std::string& texto) {
  int n = 0;
  return vero::rtl::TryStrToInt(Trim(texto), n) ? n : 0;
}

std::string Data8(TDateTime data) { return FormatarData("ddmmyyyy", data); }

// A ddmmyyyy field as a date; "00000000" leaves the title's own.
bool DataDoCampo(const TCampoCNAB& campo, std::string_view linha, TDateTime& data) {
  const std::string texto = LerCampoCNAB(campo, linha);
  if (texto == "00000000") return false;
  data = LerDataCNAB(campo, linha);
  return true;
}

// Restores the bank's name once the headers are built, also when they fail.
class TNomeDurante {
 public:
  TNomeDurante(std::string& nome, const std::string& durante) : fNome(nome), fSalvo(nome) { fNome = durante; }
  ~TNomeDurante() { fNome = fSalvo; }
  TNomeDurante(const TNomeDurante&) = delete;
  TNomeDurante& operator=(const TNomeDurante&) = delete;

 private:
  std::string& fNome;
  std::string fSalvo;
};
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoCresol(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoCresol>(owner);
}

TVozuBancoCresol::TVozuBancoCresol(TVozuBanco* owner) : TVozuBancoCresolSCRS(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Nome = "Cresol";
  Numero = 133;
  Digito = 3;
  CodigosMoraAceitos = "012";
  NumeroCorrespondente = 0;
  LayoutVersaoArquivo = 84;
  LayoutVersaoLote = 42;
}

TLayoutCNAB TVozuBancoCresol::LayoutSegmentoP() { return SegmentoP(); }
TLayoutCNAB TVozuBancoCresol::LayoutSegmentoQ() { return SegmentoQ(); }
TLayoutCNAB TVozuBancoCresol::LayoutSegmentoR() { return SegmentoR(); }

std::string TVozuBancoCresol::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoCresol::CodigoMulta(TVozuTitulo* titulo) { return titulo->PercentualMulta > 0 ? "2" : "1"; }

int TVozuBancoCresol::DefinePosicaoNossoNumeroRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 38 : 71;
}

std::string TVozuBancoCresol::MontarHeaderRemessa240(int numeroRemessa) {
  TNomeDurante nome{Nome, "CRESOL CONFEDERAÇÃO"};
  return TVozuBancoClass::MontarHeaderRemessa240(numeroRemessa);
}

std::string TVozuBancoCresol::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  TVozuSacado* s = titulo->Sacado();

  const std::string atual = titulo->GetNossoNumero();
  std::string nossoNumero = atual;
  if (atual != std::string(atual.size(), '0')) {
    nossoNumero.clear();
    for (char ch : FormataNossoNumero(titulo))
      if (ch != '-') nossoNumero += ch;
  }
  std::string movimento = "01";
  for (const TMovimento& m : kMovimentos)
    if (m.Tipo == titulo->OcorrenciaOriginal()->Tipo) movimento = m.Codigo;
  const std::string aceite = titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N";
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "2"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "1"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "3"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "4"; break;
    // No code: the field keeps its fill.
    case TVozuResponEmissao::tbBancoPreEmite: break;
  }
  s->Pessoa = OnlyCPFCNPJAlphaNum(s->CNPJCPF).size() > 11 ? TVozuPessoa::pJuridica : TVozuPessoa::pFisica;
  std::string especie = "99";
  for (const TEspecie& e : kEspecies)
    if (titulo->EspecieDoc == e.Especie) {
      especie = e.Codigo;
      break;
    }
  const std::string dataDesconto =
      titulo->ValorDesconto > Currency{} && titulo->DataDesconto > 0 ? Data8(titulo->DataDesconto) : "00000000";
  const bool protesto = titulo->DiasDeProtesto() > 0;
  const std::string diasProtesto = protesto ? PadLeft(std::to_string(titulo->DiasDeProtesto()), 2, '0').substr(0, 2) : "00";
  if (titulo->CodigoMora().empty() && titulo->ValorMoraJuros > 0) {
    switch (titulo->CodigoMoraJuros) {
      case TVozuCodigoJuros::cjValorDia: titulo->SetCodigoMora("1"); break;
      case TVozuCodigoJuros::cjTaxaMensal: titulo->SetCodigoMora("2"); break;
      default: throw vero::rtl::Exception("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !");
    }
  }
  const std::string dataMora =
      titulo->ValorMoraJuros > 0 && titulo->DataMoraJuros > 0 ? Data8(titulo->DataMoraJuros) : "00000000";
  const std::string banco = ZerosEsquerda(Numero, 3);

  std::vector<std::string> segmentos;
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote + 1},
          {"Ocorrencia", movimento},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"NossoNumero", nossoNumero},
          {"Carteira", PrimeiroOuPadrao(titulo->Carteira(), ' ')},
          {"EmissaoBoleto", emissao},
          {"DistribuicaoBoleto", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", Data8(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", Data8(titulo->DataDocumento)},
          {"CodigoMora", PrimeiroOuPadrao(titulo->CodigoMora(), '0')},
          {"DataMora", dataMora},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", CodigoTipoDesconto(titulo->TipoDesconto)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto ? "1" : "3"},
          {"DiasProtesto", diasProtesto},
      }));
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote + 2},
          {"Ocorrencia", movimento},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
      }));
  const auto semTipo = TVozuTipoDesconto::tdSemTipoDesconto;
  if (titulo->TipoDesconto2 != semTipo || titulo->TipoDesconto3 != semTipo || titulo->PercentualMulta > 0) {
    auto dataSe = [semTipo](TVozuTipoDesconto tipo, TDateTime data) {
      return TValorCNAB::Data(tipo != semTipo && data > 0 ? data : 0);
    };
    auto valorSe = [semTipo](TVozuTipoDesconto tipo, Currency valor) {
      return tipo != semTipo && valor > Currency{} ? valor : Currency{};
    };
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", QtdeDetalhesLote + 3},
            {"Ocorrencia", movimento},
            {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
            {"DataDesconto2", dataSe(titulo->TipoDesconto2, titulo->DataDesconto2)},
            {"ValorDesconto2", valorSe(titulo->TipoDesconto2, titulo->ValorDesconto2)},
            {"CodigoDesconto3", CodigoTipoDesconto(titulo->TipoDesconto3)},
            {"DataDesconto3", dataSe(titulo->TipoDesconto3, titulo->DataDesconto3)},
            {"ValorDesconto3", valorSe(titulo->TipoDesconto3, titulo->ValorDesconto3)},
            {"CodigoMulta", CodigoMulta(titulo)},
            {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
            {"PercentualMulta", titulo->PercentualMulta > 0 ? CentesimosParCNAB(titulo->PercentualMulta) : int64_t{0}},
        }));
  }
  // Counted only once every segment of the title is built.
  QtdeDetalhesLote += static_cast<int>(segmentos.size());
  return JuntarRegistrosCNAB(segmentos);
}

void TVozuBancoCresol::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB t = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB u = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  ConfereNumeroBancoRetorno(LerCampoCNAB(h, "Banco", l0));

  boleto->DataArquivo = LerDataCNAB(h, "DataGeracao", l0);
  boleto->NumeroArquivo = Inteiro(LerCampoCNAB(h, "NumeroRemessa", l0));
  const std::string nomeCedente = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string tipoInscricao = LerCampoCNAB(h, "TipoInscricao", l0);
  // A CPF is the inscription's last eleven digits.
  const std::string inscricao = LerCampoCNAB(h, "CNPJCPF", l0);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(tipoInscricao == "2" ? inscricao : inscricao.substr(3));
  const std::string convenio = Trim(LerCampoCNAB(h, "Convenio", l0));

  ConfereCedenteRetorno("", "", cnpjcpf, false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nomeCedente;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(Trim(LerCampoCNAB(h, "Agencia", l0)));
    c->AgenciaDigito = Trim(LerCampoCNAB(h, "AgenciaDigito", l0));
    c->SetConta(Trim(LerCampoCNAB(h, "Conta", l0)));
    c->ContaDigito = Trim(LerCampoCNAB(h, "ContaDigito", l0));
    c->SetTipoInscricao(Inteiro(tipoInscricao) == 1 ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  }

  boleto->ListadeBoletos()->Clear();
  TVozuTitulo* titulo = nullptr;
  const TCampoCNAB& cTipoRegistro = CampoExistenteCNAB(t, "TipoRegistro");
  const TCampoCNAB& cSegmento = CampoExistenteCNAB(t, "Segmento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(t, "Ocorrencia");
  // The standard's carteira code is the title's characteristic.
  const TCampoCNAB& cCarac = CampoExistenteCNAB(t, "Carteira");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(t, "NumeroDocumento");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(t, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(t, "ValorDocumento");
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(t, "SeuNumero");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(t, "ValorDespesaCobranca");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(t, "Motivos");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(u, "ValorMoraJuros");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(u, "ValorDesconto");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(u, "ValorAbatimento");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(u, "ValorIOF");
  const TCampoCNAB& cValorPago = CampoExistenteCNAB(u, "ValorPago");
  const TCampoCNAB& cValorOutrasDespesas = CampoExistenteCNAB(u, "ValorOutrasDespesas");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(u, "ValorOutrosCreditos");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(u, "DataOcorrencia");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(u, "DataCredito");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(cTipoRegistro, l) != "3") continue;
    const bool segmentoT = LerCampoCNAB(cSegmento, l) == "T";
    if (segmentoT) titulo = boleto->CriarTituloNaLista();
    if (titulo == nullptr) continue;
    if (segmentoT) {
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cNumeroDocumento, l));
      const int posCarteira = DefinePosicaoCarteiraRetorno();
      titulo->SetCarteira(CampoLinha(l, posCarteira, posCarteira + TamanhoCarteira - 1));
      // A characteristic that is no number stops the read, as a bad date would.
      switch (vero::rtl::StrToInt(LerCampoCNAB(cCarac, l))) {
        case 1: titulo->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
        case 2: titulo->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
        case 3: titulo->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
        case 4: titulo->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
        case 5: titulo->CaracTitulo = TVozuCaracTitulo::tcVendor; break;
        default: break;
      }
      TDateTime vencimento = 0;
      if (DataDoCampo(cVencimento, l, vencimento)) titulo->SetVencimento(vencimento);
      titulo->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
      titulo->SetNossoNumero(LerNossoNumeroRetorno(l));
      titulo->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(Inteiro(LerCampoCNAB(cOcorrencia, l)));
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      for (size_t p = 0; p < motivos.size(); p += 2) {
        const std::string codigo = motivos.substr(p, 2);
        if (Trim(codigo).empty() || Trim(codigo) == "00") continue;
        titulo->MotivoRejeicaoComando.push_back(codigo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, Inteiro(codigo)));
      }
    } else {
      titulo->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(cValorDesconto, l);
      titulo->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
      titulo->ValorIOF = LerValorCNAB(cValorIOF, l);
      titulo->ValorRecebido = LerValorCNAB(cValorPago, l);
      titulo->ValorOutrasDespesas = LerValorCNAB(cValorOutrasDespesas, l);
      titulo->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
      DataDoCampo(cDataOcorrencia, l, titulo->DataOcorrencia);
      DataDoCampo(cDataCredito, l, titulo->DataCredito);
    }
  }
}

}  // namespace vero::boleto
