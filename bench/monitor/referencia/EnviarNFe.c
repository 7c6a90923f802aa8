/* The plain C reference of NFE.CriarEnviarNFe: the note built from its
 * fields with libxml2's tree calls, signed with libxmlsec1, checked against
 * the schema (compiled once, as the component keeps it), posted in its SOAP
 * envelope with libcurl and the answer read with libxml2.
 *
 *   EnviarNFe <pfx> <password> <ca file> <url> <xsd>
 *
 * Resident like the monitor: "PRONTO" once set up, then for each line on
 * stdin naming a field file one line back, the protocol's cStat and
 * xMotivo, or "ERRO" and why.
 *
 * A field file has one item a line: "<name" opens an element under the
 * open one, "@name value" gives it an attribute ("@xmlns" its namespace),
 * "=text" its text, ">" closes it; in texts "\n" is a line break and "\\"
 * a backslash. */

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns each field file named on stdin into a signed, validated note, posts it and prints the
   outcome. main loads the key, the schema and a configured curl handle into one Ambiente before it
   announces itself, and Enviar borrows them for note after note. Within Enviar the order is fixed:
   build the tree, sign it, validate it, wrap and post it, then pick the protocol out of the reply;
   the first step that fails ends the note with an ERRO text. Texto is the buffer that carries
   file, envelope, reply and output line between these steps. */
#define NS_NFE "http://www.portalfiscal.inf.br/nfe"
#define SERVICO "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4"

/* All zeros is a valid empty buffer. dados stays NULL until the first append, which callers use to
   tell that nothing arrived, and whoever declares the Texto frees dados. */
typedef struct {
  char* dados;
  size_t tamanho, capacidade;
} Texto;

static void Acrescentar(Texto* t, const char* p, size_t n) {
  /* The extra byte is for the terminator, which tamanho does not count. Appending 5000 bytes to an
     empty buffer needs 5001, so the capacity goes from 4096 to 8192. */
  if (t->tamanho + n + 1 > t->capacidade) {
    size_t nova = t->capacidade ? t->capacidade : 4096;
    while (nova < t->tamanho + n + 1) nova *= 2;
    t->dados = realloc(t->dados, nova);
    t->capacidade = nova;
  }
  memcpy(t->dados + t->tamanho, p, n);
  t->tamanho += n;
  t->dados[t->tamanho] = '\0';
}

static void AcrescentarC(Texto* t, const char* p) { Acrescentar(t, p, strlen(p)); }

/* libcurl may deliver one reply in several calls, so each piece is appended. Returning any other
   count than tam * n would make libcurl abort the transfer. */
static size_t AoReceber(char* p, size_t tam, size_t n, void* destino) {
  Acrescentar((Texto*)destino, p, tam * n);
  return tam * n;
}

/* Backslash escapes undone in place. */
static void Desescapar(char* s) {
  char* d = s;
  for (; *s; ++s) {
    /* A lone backslash at the end is kept as it is; skipping past it would step over the
       terminator. d never overtakes s, because an escape shrinks two characters to one. */
    if (*s == '\\' && s[1] != '\0') {
      ++s;
      *d++ = *s == 'n' ? '\n' : *s;
    } else {
      *d++ = *s;
    }
  }
  *d = '\0';
}

static char* LerArquivo(const char* nome) {
  FILE* f = fopen(nome, "rb");
  if (f == NULL) return NULL;
  Texto t = {0};
  char bloco[65536];
  size_t n;
  while ((n = fread(bloco, 1, sizeof bloco, f)) > 0) Acrescentar(&t, bloco, n);
  fclose(f);
  /* An empty file gives an empty string, so NULL means only that the file could not be opened. */
  if (t.dados == NULL) Acrescentar(&t, "", 0);
  return t.dados;
}

/* The note's tree from its field file. */
static xmlDocPtr MontarNota(char* campos) {
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  xmlNodePtr atual = NULL;
  char* linha = campos;
  /* Lines are cut in place, so campos is consumed. A blank line matches no case and is skipped. */
  while (linha != NULL && *linha != '\0') {
    char* fim = strchr(linha, '\n');
    if (fim != NULL) *fim = '\0';
    switch (linha[0]) {
      case '<': {
        xmlNodePtr no;
        /* No open element means this one becomes the document's root. */
        if (atual == NULL) {
          no = xmlNewDocNode(doc, NULL, BAD_CAST(linha + 1), NULL);
          xmlDocSetRootElement(doc, no);
        } else {
          /* The child takes its parent's namespace as it stands now, so an "@xmlns" line has to
             come before the child elements it should cover. */
          no = xmlNewChild(atual, atual->ns, BAD_CAST(linha + 1), NULL);
        }
        atual = no;
        break;
      }
      case '@': {
        /* The value starts after the first space and may hold further spaces; a line without a
           space is ignored. */
        char* valor = strchr(linha, ' ');
        if (atual == NULL || valor == NULL) break;
        *valor++ = '\0';
        Desescapar(valor);
        /* A namespace has to be declared and set on the node. As a plain attribute it would leave
           the element without one, and Assinar's search for infNFe by namespace would find
           nothing. */
        if (strcmp(linha + 1, "xmlns") == 0)
          xmlSetNs(atual, xmlNewNs(atual, BAD_CAST valor, NULL));
        else
          xmlNewProp(atual, BAD_CAST(linha + 1), BAD_CAST valor);
        break;
      }
      case '=':
        if (atual == NULL) break;
        Desescapar(linha + 1);
        /* The content is taken as raw text, so "&" and "<" need no XML escaping in the field file. */
        xmlNodeAddContent(atual, BAD_CAST(linha + 1));
        break;
      case '>':
        /* The root's parent is the document itself, which must not become the open element;
           closing the root leaves none open. */
        if (atual != NULL) atual = atual->parent != (xmlNodePtr)doc ? atual->parent : NULL;
        break;
    }
    linha = fim != NULL ? fim + 1 : NULL;
  }
  return doc;
}

/* The enveloped signature the authorities ask for: inclusive C14N,
 * RSA-SHA1, the reference to infNFe by its Id, the certificate in KeyInfo. */
static int Assinar(xmlDocPtr doc, xmlSecKeyPtr chave) {
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  xmlNodePtr inf = xmlSecFindNode(raiz, BAD_CAST "infNFe", BAD_CAST NS_NFE);
  xmlAttrPtr id = inf != NULL ? xmlHasProp(inf, BAD_CAST "Id") : NULL;
  if (id == NULL) return -1;
  xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
  /* Without a DTD libxml2 does not know that Id is an identifier. Registering it lets the "#"
     reference resolve when the signature is computed. */
  xmlAddID(NULL, doc, valor, id);
  char uri[128];
  snprintf(uri, sizeof uri, "#%s", (const char*)valor);
  xmlFree(valor);
  xmlNodePtr sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, NULL);
  /* The template joins the tree beside infNFe before signing, since xmlSecDSigCtxSign fills in its
     digest, signature value and certificate in place. */
  xmlAddChild(raiz, sig);
  xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, NULL, BAD_CAST uri, NULL);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
  xmlSecTmplX509DataAddCertificate(xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(sig, NULL)));
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(NULL);
  /* The context destroys its signKey along with itself, so it gets a copy and chave remains usable
     for the next note. */
  ctx->signKey = xmlSecKeyDuplicate(chave);
  const int r = ctx->signKey != NULL ? xmlSecDSigCtxSign(ctx, sig) : -1;
  xmlSecDSigCtxDestroy(ctx);
  return r;
}

/* Depth-first search for the first match in document order, by local name whatever the namespace.
   A NULL start gives NULL, so calls can be chained without checks. */
static xmlNodePtr Descendente(xmlNodePtr no, const char* nome) {
  for (xmlNodePtr f = no != NULL ? no->children : NULL; f != NULL; f = f->next) {
    if (f->type != XML_ELEMENT_NODE) continue;
    if (strcmp((const char*)f->name, nome) == 0) return f;
    xmlNodePtr achado = Descendente(f, nome);
    if (achado != NULL) return achado;
  }
  return NULL;
}

/* Keeps libxml2 from printing schema messages to stderr; failures still show in the return values. */
static void SemMensagens(void* ctx, xmlErrorPtr erro) {
  (void)ctx;
  (void)erro;
}

typedef struct {
  xmlSecKeyPtr chave;
  xmlSchemaValidCtxtPtr esquema;
  CURL* curl;
  struct curl_slist* cabecalhos;
} Ambiente;

/* One note from its field file to the authorities' answer; the line to
 * print in resposta. */
static void Enviar(Ambiente* a, const char* arquivo, Texto* resposta) {
  char* campos = LerArquivo(arquivo);
  if (campos == NULL) {
    AcrescentarC(resposta, "ERRO arquivo");
    return;
  }
  xmlDocPtr doc = MontarNota(campos);
  free(campos);
  if (Assinar(doc, a->chave) != 0) {
    AcrescentarC(resposta, "ERRO assinatura");
    xmlFreeDoc(doc);
    return;
  }
  /* Zero alone means valid; a positive error code and -1 for an internal failure are both refused.
     Validation follows signing so that it sees the Signature element too. */
  if (xmlSchemaValidateDoc(a->esquema, doc) != 0) {
    AcrescentarC(resposta, "ERRO schema");
    xmlFreeDoc(doc);
    return;
  }
  xmlBufferPtr nota = xmlBufferCreate();
  /* Dumped without formatting, because added whitespace inside infNFe would change the signed
     digest. Starting at the root also leaves out a second XML declaration. */
  xmlNodeDump(nota, doc, xmlDocGetRootElement(doc), 0, 0);
  xmlFreeDoc(doc);

  Texto envelope = {0};
  AcrescentarC(&envelope,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"" SERVICO
               "\"><enviNFe xmlns=\"" NS_NFE "\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>");
  Acrescentar(&envelope, (const char*)xmlBufferContent(nota), (size_t)xmlBufferLength(nota));
  AcrescentarC(&envelope, "</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>");
  xmlBufferFree(nota);

  Texto corpo = {0};
  /* libcurl keeps this pointer instead of copying the data, so the envelope can be freed only
     after the transfer. */
  curl_easy_setopt(a->curl, CURLOPT_POSTFIELDS, envelope.dados);
  curl_easy_setopt(a->curl, CURLOPT_POSTFIELDSIZE, (long)envelope.tamanho);
  /* corpo is local to this call, so the destination is set again for each note. */
  curl_easy_setopt(a->curl, CURLOPT_WRITEDATA, &corpo);
  const CURLcode c = curl_easy_perform(a->curl);
  long codigo = 0;
  curl_easy_getinfo(a->curl, CURLINFO_RESPONSE_CODE, &codigo);
  free(envelope.dados);
  /* A transport error, a status other than 200 and an empty body all end here. A 500 with a
     completed transfer reads "ERRO http 500 No error". */
  if (c != CURLE_OK || codigo != 200 || corpo.dados == NULL) {
    char erro[160];
    snprintf(erro, sizeof erro, "ERRO http %ld %s", codigo, curl_easy_strerror(c));
    AcrescentarC(resposta, erro);
    free(corpo.dados);
    return;
  }
  xmlDocPtr ret = xmlReadMemory(corpo.dados, (int)corpo.tamanho, "resposta.xml", NULL, XML_PARSE_NONET);
  free(corpo.dados);
  xmlNodePtr prot = Descendente(ret != NULL ? (xmlNodePtr)ret : NULL, "infProt");
  /* Searched inside infProt because the reply also carries a cStat for the whole batch: 104 there
     may accompany 100 for the note itself. */
  xmlNodePtr cStat = Descendente(prot, "cStat"), xMotivo = Descendente(prot, "xMotivo");
  if (cStat == NULL || xMotivo == NULL) {
    AcrescentarC(resposta, "ERRO resposta sem protocolo");
  } else {
    xmlChar* s = xmlNodeGetContent(cStat);
    xmlChar* m = xmlNodeGetContent(xMotivo);
    AcrescentarC(resposta, (const char*)s);
    AcrescentarC(resposta, " ");
    AcrescentarC(resposta, (const char*)m);
    xmlFree(s);
    xmlFree(m);
  }
  xmlFreeDoc(ret);
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "uso: %s <pfx> <senha> <ac> <url> <xsd>\n", argv[0]);
    return 2;
  }
  xmlInitParser();
  if (xmlSecInit() < 0 || xmlSecCryptoAppInit(NULL) < 0 || xmlSecCryptoInit() < 0) {
    puts("ERRO xmlsec");
    return 1;
  }
  Ambiente a = {0};
  a.chave = xmlSecCryptoAppKeyLoad(argv[1], xmlSecKeyDataFormatPkcs12, argv[2], NULL, NULL);
  xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(argv[5]);
  xmlSchemaSetParserStructuredErrors(leitura, SemMensagens, NULL);
  xmlSchemaPtr schema = xmlSchemaParse(leitura);
  xmlSchemaFreeParserCtxt(leitura);
  if (a.chave == NULL || schema == NULL) {
    puts(a.chave == NULL ? "ERRO certificado" : "ERRO xsd");
    return 1;
  }
  a.esquema = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(a.esquema, SemMensagens, NULL);

  curl_global_init(CURL_GLOBAL_DEFAULT);
  a.curl = curl_easy_init();
  a.cabecalhos = curl_slist_append(NULL, "Content-Type: application/soap+xml; charset=utf-8; action=\"" SERVICO
                                         "/nfeAutorizacaoLote\"");
  /* Options stay on the handle between transfers, so only the body and its destination change per
     note, and libcurl can reuse the open connection. */
  curl_easy_setopt(a.curl, CURLOPT_URL, argv[4]);
  curl_easy_setopt(a.curl, CURLOPT_HTTPHEADER, a.cabecalhos);
  curl_easy_setopt(a.curl, CURLOPT_SSLCERTTYPE, "P12");
  curl_easy_setopt(a.curl, CURLOPT_SSLCERT, argv[1]);
  curl_easy_setopt(a.curl, CURLOPT_KEYPASSWD, argv[2]);
  curl_easy_setopt(a.curl, CURLOPT_CAINFO, argv[3]);
  curl_easy_setopt(a.curl, CURLOPT_WRITEFUNCTION, AoReceber);
  curl_easy_setopt(a.curl, CURLOPT_TIMEOUT, 60L);

  puts("PRONTO");
  /* stdout is fully buffered when piped; without the flush a caller waiting for this line would
     not see it. */
  fflush(stdout);
  char linha[4096];
  while (fgets(linha, sizeof linha, stdin) != NULL) {
    /* Cuts at the first CR or LF, and leaves a last line without a line break intact. */
    linha[strcspn(linha, "\r\n")] = '\0';
    Texto resposta = {0};
    Enviar(&a, linha, &resposta);
    puts(resposta.dados != NULL ? resposta.dados : "ERRO");
    fflush(stdout);
    free(resposta.dados);
  }

  curl_slist_free_all(a.cabecalhos);
  curl_easy_cleanup(a.curl);
  curl_global_cleanup();
  /* The validation context refers to the schema, so it goes first; the xmlsec layers then close in
     the reverse order of their start. */
  xmlSchemaFreeValidCtxt(a.esquema);
  xmlSchemaFree(schema);
  xmlSecKeyDestroy(a.chave);
  xmlSecCryptoShutdown();
  xmlSecCryptoAppShutdown();
  xmlSecShutdown();
  xmlCleanupParser();
  return 0;
}
