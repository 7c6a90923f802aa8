/*
 * Sends RPS batches to the city as a text file of fixed-width records, in Base64 inside an XML
 * message, and reads back what became of them. Sending yields a protocol, the situation query
 * trades it for the name of a return file, and the batch query downloads that file by its name, so
 * the three calls go in this order. AResposta.Protocolo carries the value from one step to the
 * next and changes meaning on the way. The return file gives either error codes or the note's
 * data, and the note's XML is then fetched from a link. Queries for services taken get their notes
 * as plain XML.
 */
#include "documents/nfse/providers/ISSBarueri/ISSBarueriProvider.h"

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/ISSBarueri/ISSBarueriCodigos.h"
#include "documents/nfse/providers/ISSBarueri/ISSBarueriErros.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
namespace rtl = vero::rtl;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRps>(), "2"),  // text
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsLote>(), "1000"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "nfe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "NFeLoteEnviarArquivo"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::ElementoDoc>(), "NFeLoteStatusArquivo"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "NFeLoteBaixarArquivo"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "ConsultaNFeRecebidaPeriodo"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message as CDATA of "MensagemXML" after the schema version, the
// action the city's namespace + "/" + the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfe", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "nfe:MensagemXML", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::NameSpaceOperacao,
          .Resposta1 = resposta, .Antes = "<nfe:VersaoSchema>1</nfe:VersaoSchema>"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "NFeLoteEnviarArquivo", "NFeLoteEnviarArquivoResult"),
    Op(TMetodo::tmConsultarSituacao, "NFeLoteStatusArquivo", "NFeLoteStatusArquivoResult"),
    Op(TMetodo::tmConsultarLote, "NFeLoteBaixarArquivo", "NFeLoteBaixarArquivoResult"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultaNFeRecebidaPeriodo", "ConsultaNFeRecebidaPeriodoResult"),
    // A cancellation is a remittance file too.
    Op(TMetodo::tmCancelarNFSe, "NFeLoteEnviarArquivo", "NFeLoteEnviarArquivoResult"),
};
// The result element's text is the city's reply document (handed on
// without the element), its declaration dropped.
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
    .ConteudoDaResposta = true,
};

// The batch situations as the city codes and names them.
using SL = TSituacaoLoteRps;
// The three arrays are matched by position, so a new situation needs an entry at the same place in
// each. Code "1" stands fourth and pairs with slImportado and "Arquivo Importado".
constexpr std::string_view kCodigosSituacao[] = {"-2", "-1", "0", "1", "2"};
constexpr int kValoresSituacao[] = {static_cast<int>(SL::slNaoProcessado), static_cast<int>(SL::slEmProcessamento),
                                    static_cast<int>(SL::slValidado), static_cast<int>(SL::slImportado),
                                    static_cast<int>(SL::slProcessadoErro)};
constexpr std::string_view kDescricoesSituacao[] = {"Aguardando Processamento", "Em Processamento",
                                                    "Arquivo Validado", "Arquivo Importado", "Arquivo com Erros"};
constexpr TTabelaDaConversao kTabelas[] = {
    issbarueri::kTabelas[0],
    {TConversaoNFSe::SituacaoLoteRps, {kCodigosSituacao, kValoresSituacao, kDescricoesSituacao}},
};

// Built once, on the first call, and shared afterwards. The return file's dates are put together
// as day/month/year, so they are parsed with these settings and not with the machine's own.
const rtl::TFormatSettings& FormatoBr() {
  static const rtl::TFormatSettings fs = rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}

// A null node and a missing child both give an empty text, so callers can chain lookups without
// testing each step. The price is that an absent element and an empty one look the same.
std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
  return f == nullptr ? std::string() : rtl::Trim(f->Content());
}

// Characters [inicio, inicio + tamanho) counted from 1, as far as the line
// goes.
std::string Trecho(const std::string& linha, size_t inicio, size_t tamanho) {
  // substr throws when the start lies past the end, and a start of 0 would wrap round in the
  // subtraction, so both give an empty text here. A piece that begins inside the line is just cut
  // short: 24 characters from position 27 of a 30-character line gives the last four.
  if (inicio < 1 || inicio > linha.size()) return {};
  return linha.substr(inicio - 1, tamanho);
}
std::string TrechoAparado(const std::string& linha, size_t inicio, size_t tamanho) {
  return rtl::Trim(Trecho(linha, inicio, tamanho));
}

// A total in cents as digits, rounded: a fraction of a cent would put a
// point in a field of digits.
std::string Centavos(double valor) { return std::to_string(std::llround(valor * 100)); }

// The lines of a text split at CR LF (a bare LF ends a line too).
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  size_t p = 0;
  // Blank lines inside the text stay as empty entries, because the reader finds records by line
  // position. A closing CR LF adds no entry: "a", CR LF, CR LF, "b", CR LF gives "a", "" and "b".
  while (p < texto.size()) {
    size_t fim = texto.find('\n', p);
    if (fim == std::string::npos) fim = texto.size();
    std::string l = texto.substr(p, fim - p);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(std::move(l));
    p = fim + 1;
  }
  return r;
}

// The items of a delimited text: ";" and blanks separate them, double
// quotes keep a blank inside one; empty items are dropped.
std::vector<std::string> Itens(const std::string& texto) {
  std::vector<std::string> r;
  std::string atual;
  bool aspas = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    // For example, 101;"A B" 102 gives the three items 101, A B and 102.
    const char c = texto[i];
    if (aspas) {
      if (c == '"') {
        // Inside quotes, a doubled quote stands for one quote character; the extra step of i
        // passes over the second, which would otherwise close the quoted part.
        if (i + 1 < texto.size() && texto[i + 1] == '"') {
          atual += '"';
          ++i;
        } else {
          aspas = false;
        }
      } else {
        atual += c;
      }
    } else if (c == '"') {
      aspas = true;
    } else if (c == ';' || static_cast<unsigned char>(c) <= ' ') {
      // The cast to unsigned in the test above keeps accented bytes out of this branch: where char
      // is signed they are negative and would count as blanks. The clear is needed because a
      // moved-from string has no guaranteed content.
      if (!atual.empty()) r.push_back(std::move(atual));
      atual.clear();
    } else {
      atual += c;
    }
  }
  // The last item has no separator after it, so it is added here. A quoted part that is never
  // closed ends here as well.
  if (!atual.empty()) r.push_back(std::move(atual));
  return r;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSBarueri{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Cliente = TTipoClienteNFSe::Soap12,
    .MimeType = "application/soap+xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSBarueri",
    .Leitor = "TNFSeR_ISSBarueri",
    .Tabelas = kTabelas,
};

std::string TVozuNFSeProviderISSBarueri::NameSpace() const {
  return InfoDoAmbiente(&Componente()).NameSpace;
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderISSBarueri::CriarServiceClient(TMetodo AMetodo) {
  // The system's own text, whatever the environment.
  if (GetWebServiceURL(AMetodo).empty()) throw EVozuDFeException("ERR_SEM_URL");
  return TVozuNFSeProviderISSBarueriBase::CriarServiceClient(AMetodo);
}

// Puts the header and the trailer round the records of ARegistros. The line count and the totals
// are taken from the component's notes and not from the text, so both must describe the same
// notes.
TVozuNFSeProviderISSBarueri::TArquivoRemessa TVozuNFSeProviderISSBarueri::MontarRemessa(
    const std::string& ARegistros) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  TArquivoRemessa r;
  if (notas.Count() > 0) {
    const TNFSe& primeira = notas.Items(0).NFSe();
    r.Identificacao = primeira.IdentificacaoRemessa.empty() ? primeira.IdentificacaoRps.Numero
                                                            : primeira.IdentificacaoRemessa;
    // The pattern gives eight digits of date and three of milliseconds, which fill the header's
    // 11-digit field exactly: 5 March 2024 at 42 milliseconds past the second gives 20240305042.
    if (primeira.StatusRps == TStatusRPS::srCancelado) r.Identificacao = rtl::FormatDateTime("yyyymmddzzz", Agora());
  }
  const bool pmb004 = GetConfigGeral().Params.TemParametro("PMB004");
  const std::string crlf = "\r\n";
  // The header is 25 characters when its values fit: the record type, 7 for the registration, 6
  // for the layout mark and 11 for the identification. Registration 1234567 with identification 42
  // in the older layout gives 11234567PMB00200000000042.
  const std::string cabecalho = "1" + fnd::PadRight(Componente().Configuracoes().Geral().Emitente().InscMun, 7) +
                                (pmb004 ? "PMB004" : "PMB002") + fnd::PadLeft(r.Identificacao, 11, '0') + crlf;
  double servicos = 0, retencoes = 0;
  // Starts at one for the header. Each note adds a line, and so does each of its four withheld
  // taxes above zero; PMB004 adds two for the file, and the trailer counts itself. One PMB002 note
  // with IR and PIS withheld makes 1 + 1 + 2 + 1 = 5, written as 0000005.
  int linhas = 1;
  for (int i = 0; i < notas.Count(); ++i) {
    const TValores& v = notas.Items(i).NFSe().Servico.Valores;
    servicos += v.ValorServicos;
    ++linhas;
    for (double retido : {v.ValorIr, v.ValorPis, v.ValorCofins, v.ValorCsll}) {
      retencoes += retido;
      if (retido > 0) ++linhas;
    }
  }
  if (pmb004) linhas += 2;
  ++linhas;
  // The totals carry no decimal point: 1500.50 becomes 150050 cents and is written as
  // 000000000150050. They are summed as amounts and rounded once at the end, not note by note.
  const std::string rodape = "9" + fnd::PadLeft(std::to_string(linhas), 7, '0') +
                             fnd::PadLeft(Centavos(servicos), 15, '0') + fnd::PadLeft(Centavos(retencoes), 15, '0') +
                             crlf;
  r.Texto = cabecalho + ARegistros + rodape;
  return r;
}

// Sending and cancelling both use this message. Base64 brings the file through unchanged: as plain
// XML text its CR LF line ends would be turned into bare LF by a parser.
std::string TVozuNFSeProviderISSBarueri::MensagemArquivo(const std::string& ANomeArquivo,
                                                         const std::string& AArquivo) const {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  return "<NFeLoteEnviarArquivo xmlns=\"" + fnd::EscaparTextoXml(NameSpace()) + "\">" +
         Elemento("InscricaoMunicipal", emitente.InscMun) + Elemento("CPFCNPJContrib", emitente.CNPJ) +
         Elemento("NomeArquivoRPS", ANomeArquivo) + "<ApenasValidaArq>false</ApenasValidaArq>" +
         "<ArquivoRPSBase64>" + fnd::EncodeBase64(AArquivo) + "</ArquivoRPSBase64></NFeLoteEnviarArquivo>";
}

// AParams.Xml comes in as the joined records and leaves as the whole file. The file is built once
// and gives both the name and the content, since a second build could yield another identification
// when it comes from the clock. Identification 42 names the file Rps-042.txt.
void TVozuNFSeProviderISSBarueri::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  const TArquivoRemessa remessa = MontarRemessa(AParams.Xml);
  AParams.Xml = remessa.Texto;
  AResposta.SetXmlEnvio(MensagemArquivo("Rps-0" + remessa.Identificacao + ".txt", remessa.Texto));
}

// Reads one message at most, straight from the ALista node; the message element's name passed by
// the callers is not used. Code OK200 is the city's word for success and adds nothing, while a
// node without a code still counts as an error.
void TVozuNFSeProviderISSBarueri::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                         const std::string& ALista, const std::string&) {
  const TVozuXmlNode* lista = ARaiz == nullptr ? nullptr : ARaiz->ChildNodes().FindLocal(ALista);
  if (lista == nullptr) return;
  const std::string codigo = Texto(lista, "Codigo");
  if (codigo == "OK200") return;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = codigo;
  e.Descricao = Texto(lista, "Mensagem");
  e.Correcao = Texto(lista, "Correcao");
}

// The common frame of the reply readers: load, collect the messages, set Sucesso, then run ALer.
// ALer runs even when the city reported errors, so it has to cope with elements that are not
// there. Standard exceptions it throws are caught here too and become an X999 error.
void TVozuNFSeProviderISSBarueri::LerRetorno(TNFSeWebserviceResponse& AResposta,
                                             const std::function<void(TVozuXmlNode*)>& ALer) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (AResposta.XmlRetorno().empty()) return;
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    ALer(raiz);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// Serves sending and cancelling alike, as both go out through the same operation and get a
// protocol back. Data is the moment the reply is read, not a value sent by the city.
void TVozuNFSeProviderISSBarueri::LerProtocoloRemessa(TNFSeWebserviceResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    AResposta.Data = Agora();
    AResposta.Protocolo = Texto(raiz, "ProtocoloRemessa");
  });
}

void TVozuNFSeProviderISSBarueri::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  LerProtocoloRemessa(AResposta);
}

void TVozuNFSeProviderISSBarueri::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerProtocoloRemessa(AResposta);
}

void TVozuNFSeProviderISSBarueri::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    AdicionarErro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  AResposta.SetXmlEnvio("<NFeLoteStatusArquivo xmlns=\"" + fnd::EscaparTextoXml(NameSpace()) + "\">" +
                        Elemento("InscricaoMunicipal", emitente.InscMun) + Elemento("CPFCNPJContrib", emitente.CNPJ) +
                        Elemento("ProtocoloRemessa", AResposta.Protocolo) + "</NFeLoteStatusArquivo>");
}

void TVozuNFSeProviderISSBarueri::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const TVozuXmlNode* arquivos = raiz == nullptr ? nullptr : raiz->ChildNodes().FindLocal("ListaNfeArquivosRPS");
    if (arquivos == nullptr) {
      AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
      return;
    }
    AResposta.Data = fnd::TextoISOParaDataHora(Texto(arquivos, "DataEnvioArq"));
    AResposta.NumeroRps = Texto(arquivos, "CodigoRemessa");
    // The return file's name stands for the protocol from here on.
    AResposta.Protocolo = Texto(arquivos, "NomeArqRetorno");
    AResposta.Situacao = Texto(arquivos, "SituacaoArq");
    bool ok = false;
    // Situacao keeps the city's code as received and only the description goes through the table:
    // "2" becomes slProcessadoErro and then "Arquivo com Erros". The ok flag is not looked at, so
    // an unknown code raises no error.
    AResposta.DescSituacao = SituacaoLoteRpsDescricao(StrToSituacaoLoteRps(ok, AResposta.Situacao));
  });
}

// Protocolo must hold the return file's name here, as the situation query leaves it, and not the
// protocol given on sending. The test below only sees whether it is empty and cannot tell the two
// apart.
void TVozuNFSeProviderISSBarueri::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    AdicionarErro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  AResposta.SetXmlEnvio("<NFeLoteBaixarArquivo xmlns=\"" + fnd::EscaparTextoXml(NameSpace()) + "\">" +
                        Elemento("InscricaoMunicipal", emitente.InscMun) + Elemento("CPFCNPJContrib", emitente.CNPJ) +
                        Elemento("NomeArqRetorno", AResposta.Protocolo) + "</NFeLoteBaixarArquivo>");
}

void TVozuNFSeProviderISSBarueri::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const std::string base64 = Texto(raiz, "ArquivoRPSBase64");
    if (base64.empty()) {
      AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
      return;
    }
    std::vector<std::string> linhas = Linhas(fnd::DecodeBase64(base64));
    for (const std::string& linha : linhas) {
      if (!issbarueri::RegistroComErros(linha)) continue;
      // Offset 1970 is the 1971st character. The cut cannot throw, because RegistroComErros has
      // already required a longer line.
      for (const std::string& item : Itens(rtl::Trim(linha.substr(1970)))) {
        bool ok = false;
        // A code outside the table is still reported: the event keeps the text as it came, with
        // "Desconhecido" as both description and correction.
        const int codigo = issbarueri::StrToCodigoErro(ok, item);
        TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
        e.Codigo = item;
        e.Descricao = issbarueri::CodigoErroDescricao(codigo);
        e.Correcao = issbarueri::CodigoErroCorrecao(codigo);
      }
    }
    // Worked out a second time because LerRetorno judged only the messages of the XML, and the
    // lines of the file may have added errors since.
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    // The index counts from zero and the message from one. A file with too few lines ends in an
    // exception instead of a read past the end of the vector.
    const auto linha = [&](size_t i) -> const std::string& {
      if (i >= linhas.size()) throw rtl::Exception("O arquivo de retorno não tem a linha " + std::to_string(i + 1));
      return linhas[i];
    };
    std::string numeroRps;
    if (GetConfigGeral().Params.TemParametro("PMB004")) {
      // The RPS number stands in the second line in both cases, but at position 55 when the file
      // was accepted and at 16 when it carries errors. In an accepted line it comes right after
      // the RPS series read below from 51 to 54.
      numeroRps = AResposta.Sucesso ? TrechoAparado(linha(1), 55, 10) : TrechoAparado(linha(1), 16, 10);
    } else {
      // The older layout takes what follows the mark in the header, so 11234567PMB00200000000042
      // gives 00000000042, with its leading zeros kept. Without the mark the whole trimmed line is
      // used.
      const std::string primeira = linha(0);
      const size_t p = primeira.find("PMB002");
      const std::string desde = rtl::Trim(p == std::string::npos ? primeira : primeira.substr(p));
      numeroRps = rtl::StringReplace(desde, "PMB002", "", rtl::rfReplaceAll);
    }
    AResposta.NumeroRps = numeroRps;
    // NumeroRps is set before this exit, so a rejected file still tells which RPS it was about.
    if (!AResposta.Sucesso) return;
    std::string documento;
    if (linha(0).size() >= 27) {
      const std::string& nota = linha(1);
      AResposta.SerieNota = TrechoAparado(nota, 2, 5);
      AResposta.NumeroNota = TrechoAparado(nota, 7, 6);
      // Positions 13 to 20 hold the date as year, month and day, and 21 to 26 the time. 20240305
      // is split and put together again as 05/03/2024 for the parser.
      const std::string ano = TrechoAparado(nota, 13, 4), mes = TrechoAparado(nota, 17, 2),
                        dia = TrechoAparado(nota, 19, 2);
      const std::string hora = TrechoAparado(nota, 21, 2), minuto = TrechoAparado(nota, 23, 2),
                        segundo = TrechoAparado(nota, 25, 2);
      // Replaces the return file's name with the code that the link below needs. Repeating the
      // batch query with this same response object would need the file name put back first.
      AResposta.Protocolo = TrechoAparado(nota, 27, 24);
      AResposta.SerieRps = TrechoAparado(nota, 51, 4);
      documento = TrechoAparado(nota, 94, 14);
      AResposta.IdNota = TrechoAparado(nota, 1629, 50);
      AResposta.Situacao = "1";
      AResposta.DescSituacao = "Arquivo Importado";
      rtl::TDateTime data = rtl::StrToDate(dia + "/" + mes + "/" + ano, FormatoBr());
      // A blank time leaves the date alone, since the text to parse would otherwise be just "::".
      // A TDateTime counts days with the time as a fraction, so adding the two gives the full
      // moment.
      if (!rtl::Trim(Trecho(nota, 21, 6)).empty())
        data += rtl::StrToTime(hora + ":" + minuto + ":" + segundo, FormatoBr());
      AResposta.Data = data;
    }
    AResposta.Link = InfoDoAmbiente(&Componente()).LinkURL + "?codigoautenticidade=" + fnd::EncodeURLElement(AResposta.Protocolo) +
                     "&numdoc=" + fnd::EncodeURLElement(documento);
    std::string baixado = Componente().SSL().HTTPGet(AResposta.Link);
    std::string conteudo;
    // Puts the return file together again with CR LF between its lines, as the content to load if
    // the download brings no note.
    for (size_t i = 0; i < linhas.size(); ++i) conteudo += (i ? "\r\n" : "") + linhas[i];
    // Only a download with this element takes the place of the return file as the note's content;
    // an empty reply or some other page leaves the file's text in use. XmlRetorno receives the
    // download in either case.
    if (!baixado.empty() && baixado.find("<ConsultarNfeServPrestadoResposta") != std::string::npos) {
      baixado = fnd::ConverteXMLtoUTF8(fnd::RemoverDeclaracaoXML(baixado));
      TVozuXmlDocument nfse;
      nfse.LoadFromXml(baixado);
      conteudo = baixado;
    }
    AResposta.SetXmlRetorno(baixado);
    // The note already in the component is looked up by the RPS number, so the returned data joins
    // the RPS that was sent. The saved file is named after the note's number, or after the RPS
    // when the file gave none.
    TNotaFiscal& carregada = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(numeroRps), conteudo);
    SalvarXmlNfse(carregada, AResposta.NumeroNota.empty() ? numeroRps : AResposta.NumeroNota);
  });
}

void TVozuNFSeProviderISSBarueri::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  TNotasFiscais& notas = Componente().NotasFiscais();
  // All four checks run before the exit, so the caller learns of everything that is missing in one
  // go.
  if (inf.NumeroNFSe.empty()) AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.CodCancelamento.empty()) AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
  if (inf.MotCancelamento.empty()) AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  if (notas.Count() == 0) AdicionarErro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (AResposta.Erros().Count() > 0) {
    AResposta.Sucesso = false;
    return;
  }
  std::string chave;
  TNotaFiscal* nota = nullptr;
  // The RPS number wins over the note's number when both are given. The chosen key also names the
  // file, so RPS 42 gives Rps-Canc-42.txt.
  if (inf.NumeroRps > 0) {
    chave = std::to_string(inf.NumeroRps);
    nota = notas.FindByRps(chave);
  } else {
    chave = inf.NumeroNFSe;
    nota = notas.FindByNFSe(chave);
  }
  // With no match the first note is taken; it exists, because an empty list has already ended the
  // method above.
  if (nota == nullptr) nota = &notas.Items(0);
  TNFSe& n = nota->NFSe();
  // The status, reason and code must be set before GerarXML, which writes the record from the note
  // as it stands. The component's note stays marked as cancelled after the call, whatever the city
  // answers.
  n.StatusRps = TStatusRPS::srCancelado;
  n.MotivoCancelamento = inf.MotCancelamento;
  n.CodigoCancelamento = inf.CodCancelamento;
  nota->XmlRps = fnd::ConverteXMLtoUTF8(nota->GerarXML());
  SalvarXmlRps(*nota, n.IdentificacaoRps.Numero + n.IdentificacaoRps.Serie);
  const std::string registros = PrepararRpsParaLote(fnd::RemoverDeclaracaoXML(nota->XmlRps));
  AResposta.SetXmlEnvio(MensagemArquivo("Rps-Canc-" + chave + ".txt", registros));
}

void TVozuNFSeProviderISSBarueri::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  std::string m = "<NFeRecebidaPeriodo xmlns=\"" + fnd::EscaparTextoXml(NameSpace()) + "\">";
  if (!inf.CNPJTomador.empty()) m += Elemento("CPFCNPJTomador", inf.CNPJTomador);
  // The period goes out only when both dates are set; a single date is left out without an error.
  // The other filters are likewise skipped when empty, while the page is sent in any case.
  if (inf.DataInicial > 0 && inf.DataFinal > 0)
    m += Elemento("DataInicial", rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
         Elemento("DataFinal", rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal));
  if (!inf.CNPJPrestador.empty()) m += Elemento("CPFCNPJPrestador", inf.CNPJPrestador);
  m += "<Pagina>" + std::to_string(inf.Pagina) + "</Pagina></NFeRecebidaPeriodo>";
  AResposta.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
  AResposta.SetXmlEnvio(m);
}

void TVozuNFSeProviderISSBarueri::TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  // The list is emptied before the reply is looked at, so notes loaded earlier are gone even when
  // the query fails.
  Componente().NotasFiscais().Clear();
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (AResposta.XmlRetorno().empty()) return;
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    TVozuXmlNode* lista = raiz == nullptr ? nullptr : raiz->ChildNodes().FindLocal("ListaNfe");
    // Messages can stand under the root or inside ListaNfe. Both places are read before Sucesso is
    // set, which is why this method does not use LerRetorno, where it is set after the root alone.
    if (lista != nullptr) ProcessarMensagemErros(lista, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    // The notes are looked for inside ListaNfe, or directly under the root when that element is
    // absent. Finding none adds X203, even next to errors the city has already reported.
    TVozuXmlNode* no = lista != nullptr ? lista : raiz;
    const std::vector<TVozuXmlNode*> comps =
        no == nullptr ? std::vector<TVozuXmlNode*>{} : no->ChildNodes().FindAllLocal("CompNfe");
    if (comps.empty()) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (TVozuXmlNode* comp : comps) {
      const TVozuXmlNode* nfe = comp->ChildNodes().FindLocal("Nfe");
      const TVozuXmlNode* inf = nfe == nullptr ? nullptr : nfe->ChildNodes().FindLocal("InfNFe");
      const std::string numero = Texto(inf, "NumeroNfe");
      // A note without its number loads as a new one, saved under none.
      TNotaFiscal& nota = CarregarXmlNfse(
          numero.empty() ? nullptr : Componente().NotasFiscais().FindByNFSe(numero), *comp);
      if (!numero.empty()) SalvarXmlNfse(nota, numero);
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
