#include "boleto/webservices/banks/Credisis.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

namespace {

using vero::documents::Data;
using vero::documents::Membro;
using vero::documents::TDescricaoCampo;
using vero::documents::TFormatoCampo;
using vero::documents::TGerador;

constexpr const char* kSecao = "Credisis";
constexpr const char* kNsSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kNsServico = "urn:CredisisBoletoInterface-CredisisWebService";

constexpr TFormatoCampo T = TFormatoCampo::fcTexto;
constexpr TFormatoCampo I = TFormatoCampo::fcInteiro;
constexpr TFormatoCampo D = TFormatoCampo::fcData;
constexpr TFormatoCampo V = TFormatoCampo::fcDecimal2;

// What one title sends, worked out before the tables are walked.
struct TCamposCredisis {
  std::string nomeAvalista;
  std::string nome, cpfCnpj, endereco, bairro, cep, cidade, uf, numero, contato;
  int tipoContato = 1;
  std::string documento;
  vero::rtl::TDateTime dataEmissao = 0, dataVencimento = 0, dataLimite = 0;
  double valor = 0;
  std::string nossonumero;
  int parcela = 0, intervalo = 0;
  std::string especie, instrucao, protestoTipo;
  int protestoDias = 0;
};

struct TEncargoCredisis {
  double valor = 0;
  int dias = 0, tipo = 0;
};

struct TDescontoCredisis {
  double valor = 0;
  vero::rtl::TDateTime data = 0;
  int tipo = 0;
};

using C = TCamposCredisis;
constexpr TDescricaoCampo<C> kAvalista[] = {
    {.Tag = "nome", .ID = "#A1", .Formato = T, .Min = 1, .Max = 40, .Ocorrencias = 1, .Membro = Membro<&C::nomeAvalista>()},
};
constexpr TDescricaoCampo<C> kPagador[] = {
    {.Tag = "nome", .ID = "#P01", .Formato = T, .Min = 1, .Max = 60, .Ocorrencias = 1, .Membro = Membro<&C::nome>()},
    {.Tag = "nomeFantasia", .ID = "#P02", .Formato = T, .Min = 1, .Max = 60, .Ocorrencias = 1, .Membro = Membro<&C::nome>()},
    {.Tag = "cpfCnpj", .ID = "#P03", .Formato = T, .Min = 1, .Max = 14, .Ocorrencias = 1, .Membro = Membro<&C::cpfCnpj>()},
};
constexpr TDescricaoCampo<C> kEndereco[] = {
    {.Tag = "endereco", .ID = "#E01", .Formato = T, .Min = 1, .Max = 40, .Ocorrencias = 1, .Membro = Membro<&C::endereco>()},
    {.Tag = "bairro", .ID = "#E02", .Formato = T, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&C::bairro>()},
    {.Tag = "cep", .ID = "#E03", .Formato = T, .Min = 8, .Max = 8, .Ocorrencias = 1, .Membro = Membro<&C::cep>()},
    {.Tag = "cidade", .ID = "#E04", .Formato = T, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&C::cidade>()},
    {.Tag = "uf", .ID = "#E05", .Formato = T, .Min = 2, .Max = 2, .Ocorrencias = 1, .Membro = Membro<&C::uf>()},
    {.Tag = "numero", .ID = "#E06", .Formato = T, .Min = 2, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&C::numero>()},
};
constexpr TDescricaoCampo<C> kContato[] = {
    {.Tag = "contato", .ID = "#C01", .Formato = T, .Min = 2, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&C::contato>()},
    {.Tag = "tipoContato", .ID = "#C02", .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&C::tipoContato>()},
};
constexpr TDescricaoCampo<C> kTitulo[] = {
    {.Tag = "documento", .ID = "#B01", .Formato = T, .Min = 11, .Max = 11, .Ocorrencias = 1, .Membro = Membro<&C::documento>()},
    {.Tag = "dataEmissao", .ID = "#B02", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&C::dataEmissao>()},
    {.Tag = "dataVencimento", .ID = "#B03", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&C::dataVencimento>()},
    {.Tag = "dataLimitePagamento", .ID = "#B04", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&C::dataLimite>()},
    {.Tag = "valor", .ID = "#B05", .Formato = V, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&C::valor>()},
    {.Tag = "nossonumero", .ID = "#B07", .Formato = T, .Min = 1, .Max = 30, .Ocorrencias = 1, .Membro = Membro<&C::nossonumero>()},
    {.Tag = "quantidadeParcelas", .ID = "#B08", .Formato = I, .Min = 1, .Max = 1, .Ocorrencias = 1, .Membro = Membro<&C::parcela>()},
    {.Tag = "intervaloParcela", .ID = "#B09", .Formato = I, .Min = 1, .Max = 1, .Ocorrencias = 1, .Membro = Membro<&C::intervalo>()},
    {.Tag = "codigoEspecie", .ID = "#B10", .Formato = T, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&C::especie>()},
};
constexpr TDescricaoCampo<C> kProtesto[] = {
    {.Tag = "tipo", .ID = "#P1", .Formato = T, .Min = 1, .Max = 1, .Ocorrencias = 1, .Membro = Membro<&C::protestoTipo>()},
    {.Tag = "dias", .ID = "#P2", .Formato = I, .Min = 1, .Max = 2, .Ocorrencias = 1, .Membro = Membro<&C::protestoDias>()},
};
constexpr TDescricaoCampo<C> kInstrucao[] = {
    {.Tag = "instrucao", .ID = "#B11", .Formato = T, .Min = 1, .Max = 100, .Ocorrencias = 1, .Membro = Membro<&C::instrucao>()},
};

// The fine and the interest: amount, then the grace group, then the kind again.
using E = TEncargoCredisis;
struct TTabelasEncargo {
  TDescricaoCampo<E> valor, dias, tipoCarencia, tipo;
};
constexpr TTabelasEncargo Encargo(const char* idValor, const char* idDias, const char* idTipoCarencia,
                                  const char* idTipo) {
  return {{.Tag = "valor", .ID = idValor, .Formato = V, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&E::valor>()},
          {.Tag = "dias", .ID = idDias, .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&E::dias>()},
          {.Tag = "tipo", .ID = idTipoCarencia, .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&E::tipo>()},
          {.Tag = "tipo", .ID = idTipo, .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&E::tipo>()}};
}
constexpr TTabelasEncargo kMulta = Encargo("#M1", "#MC1", "#MC2", "#M2");
constexpr TTabelasEncargo kJuros = Encargo("#J1", "#JC1", "#JC2", "#J2");

using DS = TDescontoCredisis;
constexpr TDescricaoCampo<DS> kDescontos[3][3] = {
    {{.Tag = "valor", .ID = "#D01", .Formato = V, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&DS::valor>()},
     {.Tag = "data", .ID = "#D02", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&DS::data>()},
     {.Tag = "tipo", .ID = "#D03", .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&DS::tipo>()}},
    {{.Tag = "valor", .ID = "#D04", .Formato = V, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&DS::valor>()},
     {.Tag = "data", .ID = "#D05", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&DS::data>()},
     {.Tag = "tipo", .ID = "#D06", .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&DS::tipo>()}},
    {{.Tag = "valor", .ID = "#D07", .Formato = V, .Min = 1, .Max = 15, .Ocorrencias = 1, .Membro = Membro<&DS::valor>()},
     {.Tag = "data", .ID = "#D08", .Formato = D, .Min = 10, .Max = 10, .Ocorrencias = 1, .Membro = Data<&DS::data>()},
     {.Tag = "tipo", .ID = "#D09", .Formato = I, .Min = 1, .Max = 10, .Ocorrencias = 1, .Membro = Membro<&DS::tipo>()}},
};

struct TEspecieCredisis {
  const char* Especie;
  const char* Codigo;
};
constexpr TEspecieCredisis kEspecies[] = {
    {"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"AP", "20"}, {"ME", "21"}, {"NF", "23"},
};

std::string CodigoEspecie(const std::string& especie) {
  for (const TEspecieCredisis& e : kEspecies)
    if (especie == e.Especie) return e.Codigo;
  return {};
}

int DiasEntre(vero::rtl::TDateTime a, vero::rtl::TDateTime b) {
  return static_cast<int>(std::fabs(std::floor(a) - std::floor(b)));
}

int TipoMulta(TVozuCodigoMulta c) {
  switch (c) {
    case TVozuCodigoMulta::cmValorFixo: return 1;
    case TVozuCodigoMulta::cmPercentual: return 2;
    case TVozuCodigoMulta::cmIsento: return 3;
  }
  return 3;
}

int TipoJuros(TVozuCodigoJuros c) {
  switch (c) {
    case TVozuCodigoJuros::cjValorDia:
    case TVozuCodigoJuros::cjValorMensal: return 1;
    case TVozuCodigoJuros::cjTaxaMensal:
    case TVozuCodigoJuros::cjTaxaDiaria: return 2;
    case TVozuCodigoJuros::cjIsento: return 3;
  }
  return 3;
}

int TipoDesconto(TVozuCodigoDesconto c) {
  switch (c) {
    case TVozuCodigoDesconto::cdSemDesconto: return 3;
    case TVozuCodigoDesconto::cdValorFixo: return 2;
    case TVozuCodigoDesconto::cdPercentual: return 1;
  }
  return 3;
}

template <typename G>
void Campos(TGerador& g, const G& grupo, std::span<const TDescricaoCampo<G>> campos) {
  vero::documents::GerarCampos(g, grupo, campos);
}

void GerarEncargo(TGerador& g, const char* grupo, const TTabelasEncargo& t, const TEncargoCredisis& e) {
  g.GerarGrupo(grupo);
  vero::documents::GerarCampo(g, t.valor, e);
  g.GerarGrupo("carencia");
  vero::documents::GerarCampo(g, t.dias, e);
  vero::documents::GerarCampo(g, t.tipoCarencia, e);
  g.GerarGrupo("/carencia");
  vero::documents::GerarCampo(g, t.tipo, e);
  g.GerarGrupo(std::string("/") + grupo);
}

}  // namespace

std::string NossoNumeroCredisis(const std::string& ANossoNumero, const std::string& AAgencia,
                                const std::string& AConvenio) {
  // Weights 2 to 9 from the rightmost digit, starting over after 9.
  int soma = 0, peso = 2;
  for (auto it = ANossoNumero.rbegin(); it != ANossoNumero.rend(); ++it) {
    if (*it >= '0' && *it <= '9') soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  const std::string digito = resto == 0 ? "1" : resto == 1 ? "0" : std::to_string(11 - resto);
  return "097" + digito + vero::foundation::PadLeft(AAgencia, 4, '0') + vero::foundation::PadLeft(AConvenio, 6, '0') +
         vero::foundation::PadLeft(ANossoNumero, 6, '0');
}

void TBoletoW_Credisis::Recusar() const {
  throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " +
                               OperacaoToStr(Boleto->Configuracoes()->WebService()->Operacao) +
                               " nao Implementado para este Banco");
}

void TBoletoW_Credisis::DefinirNamespaces(std::string& ANamespaces) {
  ANamespaces = std::string("xmlns:soapenv=\"") + kNsSoap11 + "\" xmlns:urn=\"urn:CredisisBoletoInterface\" xmlns:urn1=\"" +
                kNsServico + "\"";
}

void TBoletoW_Credisis::DefinirURL() { DefinirServicoEAction(); }

void TBoletoW_Credisis::DefinirServicoEAction() {
  // Without a host the environment keeps no address and the send is refused.
  const std::string host = LerServicoWS(kSecao, "Producao");
  WebServiceURL().URLProducao = host.empty() ? std::string() : host + "/v2/ws?wsdl";
  if (Boleto->Configuracoes()->WebService()->Operacao != TOperacao::tpInclui) Recusar();
  SoapAction = "INCLUSAO";
}

void TBoletoW_Credisis::RootElement() {
  RootElementAbertura.clear();
  RootElementFechamento.clear();
}

void TBoletoW_Credisis::GerarHeader() {}

void TBoletoW_Credisis::GerarDados() {
  if (Titulos == nullptr) return;
  if (Boleto->Configuracoes()->WebService()->Operacao != TOperacao::tpInclui) Recusar();
  TVozuTitulo& t = *Titulos;
  TVozuSacado& sacado = *t.Sacado();
  TVozuSacadoAvalista& avalista = *sacado.SacadoAvalista();
  TVozuCedente& cedente = *t.VidoZizave()->Cedente();

  TCamposCredisis c;
  c.nomeAvalista = avalista.NomeAvalista;
  c.nome = sacado.NomeSacado;
  c.cpfCnpj = sacado.CNPJCPF;
  c.endereco = sacado.Logradouro;
  c.bairro = sacado.Bairro;
  c.cep = sacado.CEP;
  c.cidade = sacado.Cidade;
  c.uf = sacado.UF;
  c.numero = sacado.Numero;
  c.contato = sacado.Fone;
  c.documento = t.NumeroDocumento;
  c.dataEmissao = t.DataDocumento;
  c.dataVencimento = t.Vencimento();
  c.dataLimite = t.DataLimitePagto;
  c.valor = t.ValorDocumento().ToDouble();
  c.nossonumero = NossoNumeroCredisis(t.GetNossoNumero(), cedente.Agencia(), cedente.Convenio);
  c.parcela = t.Parcela();
  c.intervalo = t.TotalParcelas();
  c.especie = CodigoEspecie(t.EspecieDoc);
  for (size_t i = 0; i < t.Mensagem.size(); ++i) c.instrucao += (i > 0 ? "\r\n" : "") + t.Mensagem[i];
  c.protestoTipo = t.CodigoNegativacao == TVozuCodigoNegativacao::cnProtestarCorrido ? "2"
                   : t.CodigoNegativacao == TVozuCodigoNegativacao::cnNegativarUteis ? "0"
                                                                                      : "1";
  c.protestoDias = t.DiasDeProtesto();

  TGerador& g = Gerador();
  g.GerarGrupo("boletos");
  g.GerarGrupo("boleto");
  if (!avalista.CNPJCPF.empty()) {
    g.GerarGrupo("avalista");
    Campos<C>(g, c, kAvalista);
    g.GerarCampoCNPJCPF("#A2", "cpfCnpj", avalista.CNPJCPF, true, true);
    g.GerarGrupo("/avalista");
  }
  g.GerarGrupo("pagador");
  const bool juridica = sacado.Pessoa == TVozuPessoa::pJuridica;
  vero::documents::GerarCampos(g, c, std::span<const TDescricaoCampo<C>>(kPagador), {},
                               [&](const TDescricaoCampo<C>& f) { return juridica || f.ID != "#P02"; });
  g.GerarGrupo("endereco");
  Campos<C>(g, c, kEndereco);
  g.GerarGrupo("/endereco");
  if (!sacado.Fone.empty()) {
    g.GerarGrupo("contatos");
    g.GerarGrupo("item");
    Campos<C>(g, c, kContato);
    g.GerarGrupo("/item");
    g.GerarGrupo("/contatos");
  }
  g.GerarGrupo("/pagador");
  vero::documents::GerarCampos(g, c, std::span<const TDescricaoCampo<C>>(kTitulo), {},
                               [&](const TDescricaoCampo<C>& f) { return !c.especie.empty() || f.ID != "#B10"; });
  g.GerarGrupo("protesto");
  Campos<C>(g, c, kProtesto);
  g.GerarGrupo("/protesto");
  Campos<C>(g, c, kInstrucao);
  if (t.PercentualMulta > 0 && t.DataMulta > 0)
    GerarEncargo(g, "multa", kMulta, {t.PercentualMulta, DiasEntre(t.Vencimento(), t.DataMulta), TipoMulta(t.CodigoMulta)});
  if (t.ValorMoraJuros > 0 && t.DataMoraJuros > 0)
    GerarEncargo(g, "juros", kJuros,
                 {t.ValorMoraJuros, DiasEntre(t.Vencimento(), t.DataMoraJuros), TipoJuros(t.CodigoMoraJuros)});
  const vero::rtl::Currency valores[3] = {t.ValorDesconto, t.ValorDesconto2, t.ValorDesconto3};
  const vero::rtl::TDateTime datas[3] = {t.DataDesconto, t.DataDesconto2, t.DataDesconto3};
  for (int i = 0; i < 3; ++i) {
    if (valores[i].ToDouble() <= 0) continue;
    const std::string grupo = "desconto" + std::to_string(i + 1);
    const TDescontoCredisis d{valores[i].ToDouble(), datas[i], TipoDesconto(t.CodigoDesconto)};
    g.GerarGrupo(grupo);
    Campos<DS>(g, d, kDescontos[i]);
    g.GerarGrupo("/" + grupo);
  }
  g.GerarGrupo("/boleto");
  g.GerarGrupo("/boletos");
}

void TBoletoW_Credisis::DefinirEnvelopeSoap() {
  TVidoZizave* boleto = Titulos != nullptr ? Titulos->VidoZizave() : Boleto;
  TVozuCedente& cedente = *boleto->Cedente();
  DadosMsg = vero::foundation::RemoverDeclaracaoXML(DadosMsg);
  // Token and agreement go as stored: the service compares them byte for byte.
  Envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  Envelope += "<" + PrefixoEnvelope + ":Envelope " + Namespaces + ">";
  Envelope += "  <" + PrefixoEnvelope + ":Header>";
  Envelope += "    <urn:Chave>";
  Envelope += "      <token>" + cedente.CedenteWS()->ClientSecret + "</token>";
  Envelope += "      <convenio>" + cedente.Convenio + "</convenio>";
  Envelope += "    </urn:Chave>";
  Envelope += "  </soapenv:Header>";
  Envelope += "<" + PrefixoEnvelope + ":Body>";
  Envelope += "  <urn1:gerarBoletos>";
  Envelope += "     <layout>default</layout>";
  Envelope += DadosMsg;
  Envelope += "  </urn1:gerarBoletos>";
  Envelope += "</" + PrefixoEnvelope + ":Body></" + PrefixoEnvelope + ":Envelope>";
  // An empty type: the SSL object posts its own SOAP 1.2 default.
  Accept.clear();
}

bool TRetornoEnvio_Credisis::RetornoEnvio(int AIndex) {
  SetRetWS(vero::rtl::Trim(vero::foundation::SeparaDados(RetWS(), "SOAP-ENV:Body")));
  return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Credisis::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    TVidoZizaveRetornoWS& r = *ARetornoWS;
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    r.Header.Operacao = Boleto->Configuracoes()->WebService()->Operacao;

    vero::documents::TLeitor& L = Leitor();
    std::string texto = vero::rtl::StringReplace(L.Arquivo(), "ns1:", "", vero::rtl::rfReplaceAll);
    const std::string envelope = std::string("SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") + kNsSoap11 + "\" xmlns:ns1=\"" +
                                 kNsServico + "\"";
    texto = vero::rtl::StringReplace(texto, envelope, "", vero::rtl::rfReplaceAll);
    L.SetArquivo(texto);
    L.SetGrupo(texto);

    using vero::documents::TFormatoCampo;
    TVidoZizaveDadosRet& dados = r.DadosRet;
    if (!L.LerGrupo(1, "gerarBoletosResponse").empty()) {
      dados.ControleNegocial.OriRetorno = L.LerCampo(TFormatoCampo::fcTexto, "idWeb").AsString();
      dados.ControleNegocial.NSU = L.LerCampo(TFormatoCampo::fcTexto, "numeroSequencial").AsString();
      dados.IDBoleto.NossoNum = L.LerCampo(TFormatoCampo::fcTexto, "nossonumero").AsString();
      dados.IDBoleto.LinhaDig = L.LerCampo(TFormatoCampo::fcTexto, "linhaDigitavel").AsString();
      dados.IDBoleto.CodBarras = L.LerCampo(TFormatoCampo::fcTexto, "codigoBarras").AsString();
      dados.TituloRet.DataLimitePagto = L.LerCampo(TFormatoCampo::fcData, "dataLimitePagamento").AsDateTime();
      r.CodRetorno = L.LerCampo(TFormatoCampo::fcTexto, "code").AsString();
      dados.Excecao = L.LerCampo(TFormatoCampo::fcTexto, "message").AsString();
    } else if (!L.LerGrupo(1, "buscarBoletosResponse").empty() && !L.LerGrupo(2, "item").empty()) {
      dados.ControleNegocial.OriRetorno = L.LerCampo(TFormatoCampo::fcTexto, "idWeb").AsString();
      dados.TituloRet.Sacado.CNPJCPF = L.LerCampo(TFormatoCampo::fcTexto, "cpfCnpj").AsString();
      dados.IDBoleto.NossoNum = L.LerCampo(TFormatoCampo::fcTexto, "nossonumero").AsString();
      dados.TituloRet.NumeroDocumento = L.LerCampo(TFormatoCampo::fcTexto, "documento").AsString();
      dados.TituloRet.Parcela = L.LerCampo(TFormatoCampo::fcInteiro, "parcela").AsInteger();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
