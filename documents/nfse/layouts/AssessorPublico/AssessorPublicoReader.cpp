#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoReader.h"

#include <algorithm>
#include <cctype>

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/Comum/NotaEmitida.h"
#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace assessorpublico;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

bool TemDigito(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool Contem(std::string_view t, std::string_view parte) { return t.find(parte) != std::string_view::npos; }

std::string Texto(const TVozuXmlNode* no, std::string_view nome) { return LerTextoFilho(no, nome); }

void Ler(TNFSe& n, const TVozuXmlNode* no, Tabela<TNFSe> tabela) { LerCampos(n, no, tabela, TBuscaCampo::NomeLocal); }

constexpr std::string_view kFormatoDataHora = "DD/MM/YYYY hh:nn:ss";

}  // namespace

const TNFSeR_AssessorPublico::TVarianteRegistro& TNFSeR_AssessorPublico::Variante() const {
  static constexpr TVarianteRegistro kPropria{};
  return kPropria;
}

bool TNFSeR_AssessorPublico::EhNFSe(const std::string& Texto) {
  return Contem(Texto, "RPS") || Contem(Texto, "PRESTCPFCNPJ");
}

void TNFSeR_AssessorPublico::LerCancelamento(const TVozuXmlNode* no) {
  TNFSe& n = *NFSe;
  std::string data = Texto(no, "DATACANCEL");
  const std::string hora = Texto(no, "HORACANCEL");
  const bool comHora = TemDigito(data) && TemDigito(hora);
  if (comHora) data += " " + hora;
  if (comHora || (TemDigito(data) && !Variante().CancelamentoSoComHora))
    n.NfseCancelamento.DataHora = fnd::TextoParaDataHora(data, kFormatoDataHora);
  n.MotivoCancelamento = Texto(no, "MOTIVOCANCEL");
  n.JustificativaCancelamento = Texto(no, "JUSTCANCEL");
  n.NfseCancelamento.Sucesso = n.NfseCancelamento.DataHora > 0 || !vero::rtl::Trim(n.MotivoCancelamento).empty() ||
                               !vero::rtl::Trim(n.JustificativaCancelamento).empty();
  if (n.NfseCancelamento.Sucesso) n.SituacaoNfse = TStatusNFSe::snCancelado;
}

bool TNFSeR_AssessorPublico::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* no = RegistroNotaEmitida(ARaiz);
  LerCancelamento(no);
  const TVarianteRegistro& va = Variante();
  const TEmissaoNotaEmitida emissao =
      va.EmissaoSempreComHora ? TEmissaoNotaEmitida::SempreComHora : TEmissaoNotaEmitida::MantidaSemDigitos;
  LerNotaEmitida(*NFSe, no, {TFormatoCampo::fcDecimal2, va.InscricaoPrestador, emissao},
                 [this](std::string_view texto) { return ComQuebrasRestauradas(texto); });
  return true;
}

bool TNFSeR_AssessorPublico::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const bool naRaiz = Variante().RpsNaRaiz;
  const TVozuXmlNode* no = &ARaiz;
  if (const TVozuXmlNode* notas = naRaiz ? nullptr : FilhoLocal(&ARaiz, "NOTAS"))
    if (const TVozuXmlNode* nota = FilhoLocal(notas, "NOTA")) no = nota;
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  Ler(n, no, kLote);
  n.DataEmissao = EmissaoDoRpsEmitido(no);
  if (!naRaiz) {
    s.LocalPrestacao = Texto(no, "LOCAL") == "D" ? TLocalPrestacao::lpMunicipio : TLocalPrestacao::lpForaMunicipio;
    Ler(n, no, kFora);
  }
  Ler(n, no, kSituacao);
  if (naRaiz)
    s.ItemListaServico = Texto(no, "ATIVIDADE");
  else
    Ler(n, no, kAtividade);
  Ler(n, no, kServico);
  s.Discriminacao = ComQuebrasRestauradas(Texto(no, "OBSERVACAO"));
  s.Valores.IssRetido = Texto(no, "RETIDO") == "S" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  Ler(n, no, kFederais);
  Ler(n, no, kTomador);
  Ler(n, no, kVencimento);
  if (const TVozuXmlNode* servicos = FilhoLocal(no, "SERVICOS")) {
    s.ItemServico.Clear();
    for (const TVozuXmlNode* item : servicos->ChildNodes().FindAllLocal("SERVICO")) {
      TItemServicoCollectionItem& i = *s.ItemServico.New();
      LerCampos(i, item, kItem, TBuscaCampo::NomeLocal);
      i.Descricao = ComQuebrasRestauradas(Texto(item, "DESCRICAO"));
      i.ValorTotal = i.Quantidade * i.ValorUnitario;
    }
  }
  return true;
}

// ---- the INI form ----

namespace {

using P = IVozuNFSeXProvider;
namespace cv = VozuNFSeXConversao;

using N = TNFSe;
using R = TIdentificacaoRps;
using Pr = TDadosPrestador;
using To = TDadosTomador;
using Id = TIdentificacao;
using En = TEndereco;
using Se = TDadosServico;
using Va = TValores;
using It = TItemServicoCollectionItem;

constexpr TCampoIniNFSe<N> kIniCancelamento[] = {
    IniDataHoraRegional<&N::NfseCancelamento, &TConfirmacaoCancelamento::DataHora>("DataHora"),
    IniTexto<&N::MotivoCancelamento>("MotivoCancelamento"),
    IniTexto<&N::JustificativaCancelamento>("JustificativaCancelamento"),
};

constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSe[] = {
    IniTexto<&N::NumeroLote>("NumeroLote"),
};
constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSeNota[] = {
    IniTexto<&N::Link>("Link"),
    IniTexto<&N::Numero>("Numero"),
    IniCodigo<&cv::StatusNFSeToStr, &cv::StrToStatusNFSe, &N::SituacaoNfse>("StatusNFSe"),
    IniTexto<&N::CodigoVerificacao>("CodigoVerificacao"),
};

constexpr TCampoIniNFSe<N> kIniIdentificacaoRps[] = {
    IniTexto<&N::IdentificacaoRps, &R::Numero>("Numero", 0, "0"),
    IniDataHoraDef<&N::DataEmissao>("DataEmissao"),
    IniInteiro<&N::Situacao>("Situacao"),
    IniDataHoraDef<&N::Vencimento>("Vencimento"),
};
constexpr TCampoIniNFSe<N> kIniIdentificacaoRpsNota[] = {
    IniMarcador<&N::OutrasInformacoes>("OutrasInformacoes"),
    IniDataHoraDef<&N::Competencia>("Competencia"),
};

constexpr TCampoIniNFSe<N> kIniPrestador[] = {
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteSimplesNacional>("OptanteSN", "1"),
    IniTexto<&N::Prestador, &Pr::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Prestador, &Pr::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CNPJCPF>("CNPJ"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Numero>("Numero"),
    // The program's texts are UTF-8 already.
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::UF>("UF"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::CEP>("CEP"),
};

constexpr TCampoIniNFSe<N> kIniTomador[] = {
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Tomador, &To::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &To::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Tomador, &To::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::CEP>("CEP"),
    IniTexto<&N::Tomador, &To::Endereco, &En::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Tomador, &To::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Tomador, &To::Contato, &TContato::Email>("Email"),
};
constexpr TCampoIniNFSe<N> kIniTomadorNota[] = {
    IniTexto<&N::Tomador, &To::IdentificacaoTomador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &To::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Tomador, &To::Endereco, &En::UF>("UF"),
};

constexpr TCampoIniNFSe<N> kIniServico[] = {
    IniTexto<&N::Servico, &Se::CodigoMunicipio>("CodigoMunicipio"),
    IniInteiro<&N::Servico, &Se::MunicipioIncidencia>("MunicipioIncidencia"),
    IniCodigo<&cv::LocalPrestacaoToStr, &cv::StrToLocalPrestacao, &N::Servico, &Se::LocalPrestacao>("LocalPrestacao",
                                                                                                  "1"),
    IniTexto<&N::Servico, &Se::UFPrestacao>("UFPrestacao"),
    IniTexto<&N::Servico, &Se::CodigoCnae>("CodigoCnae"),
    IniMarcador<&N::Servico, &Se::Discriminacao>("Discriminacao"),
};
constexpr TCampoIniNFSe<N> kIniServicoNota[] = {
    IniTexto<&N::Servico, &Se::ItemListaServico>("ItemListaServico"),
    IniTexto<&N::Servico, &Se::xItemListaServico>("xItemListaServico"),
};

constexpr TCampoIniNFSe<N> kIniValores[] = {
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &N::Servico, &Se::Valores, &Va::IssRetido>("ISSRetido", "0"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::Aliquota>("Aliquota"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorDeducoes>("ValorDeducoes"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::valorOutrasRetencoes>("valorOutrasRetencoes"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIssRetido>("ValorIssRetido"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorPis>("ValorPis"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorCofins>("ValorCofins"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorInss>("ValorInss"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIr>("ValorIr"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorCsll>("ValorCsll"),
};
constexpr TCampoIniNFSe<N> kIniValoresNota[] = {
    IniDecimal<&N::Servico, &Se::Valores, &Va::BaseCalculo>("BaseCalculo"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorServicos>("ValorServicos"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::ValorIss>("ValorIss"),
    IniDecimal<&N::Servico, &Se::Valores, &Va::OutrasRetencoes>("OutrasRetencoes"),
};

// Descricao is read first: it is the list's end test.
constexpr TCampoIniNFSe<It> kIniItem[] = {
    IniMarcador<&It::Descricao>("Descricao"),
    IniDecimal<&It::ValorUnitario>("ValorUnitario"),
    IniDecimal<&It::Quantidade>("Quantidade"),
    IniDecimal<&It::DescontoIncondicionado>("DescontoIncondicionado"),
};
constexpr TCampoIniNFSe<It> kIniItemNota[] = {
    IniTexto<&It::CodServico>("CodServico"),
};

}  // namespace

void TNFSeR_AssessorPublico::LerIniSecoes(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) {
  TNFSe& n = *NFSe;
  const TSecoesIniNota secao(AIni, n, Provider, ANFSe);
  TValores& v = n.Servico.Valores;
  if (ANFSe && secao("NFSeCancelamento", kIniCancelamento, {})) {
    n.NfseCancelamento.Sucesso = n.NfseCancelamento.DataHora > 0 ||
                                 !vero::rtl::Trim(n.MotivoCancelamento).empty() ||
                                 !vero::rtl::Trim(n.JustificativaCancelamento).empty();
    if (n.NfseCancelamento.Sucesso) n.SituacaoNfse = TStatusNFSe::snCancelado;
  }
  if (secao("IdentificacaoNFSe", kIniIdentificacaoNFSe, kIniIdentificacaoNFSeNota) && ANFSe) n.InfID.ID = n.Numero;
  secao("IdentificacaoRps", kIniIdentificacaoRps, kIniIdentificacaoRpsNota);
  // The provider's data and the taker come in that order in a note, the
  // taker after the service in an RPS.
  if (ANFSe) {
    secao("DadosPrestador", kIniPrestador, {});
    secao("Tomador", kIniTomador, kIniTomadorNota);
  }
  secao("Servico", kIniServico, kIniServicoNota);
  if (secao("Valores", kIniValores, kIniValoresNota) && ANFSe)
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  if (!ANFSe) secao("Tomador", kIniTomador, {});
  // A missing section or key ends the list; an empty description does not.
  // The three-digit counter ends it too: past 999 the name would wrap onto
  // an earlier section.
  for (int64_t i = 1; i <= fnd::MaiorContador(3); ++i) {
    const std::string nome = "Itens" + fnd::IntToStrZero(i, 3);
    if (AIni.ReadString(nome, "Descricao", "FIM") == "FIM") break;
    TItemServicoCollectionItem& item = *n.Servico.ItemServico.New();
    LerCamposIniNFSe(AIni, nome, item, secao.Contexto(), TTabelaIniNFSe<It>(kIniItem));
    if (ANFSe) {
      LerCamposIniNFSe(AIni, nome, item, secao.Contexto(), TTabelaIniNFSe<It>(kIniItemNota));
      item.ValorTotal = item.Quantidade * item.ValorUnitario;
      item.Tributavel = TnfseSimNao::snSim;
    }
  }
  if (!ANFSe) return;
  if (v.IssRetido == TnfseIssRetido::stRetencao) v.ValorIssRetido = v.ValorIss;
  if (v.IssRetido == TnfseIssRetido::stNormal) v.ValorIssRetido = 0;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  v.ValorLiquidoNfse =
      v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado + v.ValorIssRetido);
}

}  // namespace vero::documents::nfse
