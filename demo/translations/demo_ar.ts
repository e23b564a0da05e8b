<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>TStatusbarDemoWnd</name>
        <message>
            <source>&amp;Add</source>
            <translation>إ&amp;ضافة</translation>
        </message>
        <message>
            <source>&amp;New Panel</source>
            <translation>&amp;جديد</translation>
        </message>
        <message>
            <source>&amp;Testet</source>
            <translation>ا&amp;ختبار</translation>
        </message>
        <message>
            <source>&lt; NONE &gt;</source>
            <translation>&lt; لا شيء &gt;</translation>
        </message>
        <message>
            <source>Alignment:</source>
            <translation>المحاذاة:</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>المساحة</translation>
        </message>
        <message>
            <source>AutoSize</source>
            <translation>حجم تلقائي</translation>
        </message>
        <message>
            <source>Bevel:</source>
            <translation>الحافة:</translation>
        </message>
        <message>
            <source>Capital</source>
            <translation>العاصمة</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>وسط</translation>
        </message>
        <message>
            <source>Close Dataset</source>
            <translation>إغلاق البيانات</translation>
        </message>
        <message>
            <source>Continent</source>
            <translation>القارة</translation>
        </message>
        <message>
            <source>Country is not in the American Continent</source>
            <translation>البلد ليس في القارة الأمريكية</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>حالة البيانات</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>مُفعَّل</translation>
        </message>
        <message>
            <source>Field:</source>
            <translation>الحقل:</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>الخط:</translation>
        </message>
        <message>
            <source>Hint Style:</source>
            <translation>نمطه:</translation>
        </message>
        <message>
            <source>Hint:</source>
            <translation>التلميح:</translation>
        </message>
        <message>
            <source>Image:</source>
            <translation>الصورة:</translation>
        </message>
        <message>
            <source>Item 1</source>
            <translation>عنصر 1</translation>
        </message>
        <message>
            <source>Item 2</source>
            <translation>عنصر 2</translation>
        </message>
        <message>
            <source>Item 3</source>
            <translation>عنصر 3</translation>
        </message>
        <message>
            <source>Item 4</source>
            <translation>عنصر 4</translation>
        </message>
        <message>
            <source>Item 5</source>
            <translation>عنصر 5</translation>
        </message>
        <message>
            <source>Item 6</source>
            <translation>عنصر 6</translation>
        </message>
        <message>
            <source>Item 7</source>
            <translation>عنصر 7</translation>
        </message>
        <message>
            <source>Item 8</source>
            <translation>عنصر 8</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Lowered</source>
            <translation>غائر</translation>
        </message>
        <message>
            <source>Max:</source>
            <translation>الأقصى:</translation>
        </message>
        <message>
            <source>Min:</source>
            <translation>الأدنى:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>الاسم:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <source>Open Dataset</source>
            <translation>فتح البيانات</translation>
        </message>
        <message>
            <source>Position:</source>
            <translation>الموضع:</translation>
        </message>
        <message>
            <source>Progress Style</source>
            <translation>نمط التقدم</translation>
        </message>
        <message>
            <source>Raised</source>
            <translation>بارز</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>موضع السجل</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Select...</source>
            <translation>اختيار…</translation>
        </message>
        <message>
            <source>Smart</source>
            <translation>ذكي</translation>
        </message>
        <message>
            <source>Statusbar Properties &amp;&amp; Events:
1- PopupMenu: Right click on population panel.
2- Click Event: Click on Dataset State panel.
3- Double-Click Event: Double-click on Time panel.</source>
            <translation>خصائص شريط الحالة وأحداثه:
1- القائمة المنبثقة: انقر بالزر الأيمن على السكان.
2- النقر: انقر على لوحة حالة البيانات.
3- النقر المزدوج: انقر مرتين على لوحة الوقت.</translation>
        </message>
        <message>
            <source>Style:</source>
            <translation>النمط:</translation>
        </message>
        <message>
            <source>TStatusbarZorv Demo</source>
            <translation>عرض TStatusbarZorv</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>اختبار</translation>
        </message>
        <message>
            <source>Test Progress bar style here by dragging the thumb on the scroll bar.</source>
            <translation>اختبر نمط شريط التقدم هنا بسحب مقبض شريط التمرير.</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>النص:</translation>
        </message>
        <message>
            <source>To Add new panels please use New Panel page.</source>
            <translation>لإضافة لوحات جديدة استخدم صفحة «جديد».</translation>
        </message>
        <message>
            <source>To activate/deactivate the connected dataset click here -&gt;</source>
            <translation>لفتح البيانات المتصلة أو إغلاقها انقر هنا ←</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>مرئي</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>العرض:</translation>
        </message>
        <message>
            <source>You have clicked Dataset State Panel</source>
            <translation>لقد نقرت على لوحة حالة البيانات</translation>
        </message>
        <message>
            <source>You have double clicked Time Panel</source>
            <translation>لقد نقرت نقرًا مزدوجًا على لوحة الوقت</translation>
        </message>
        <message>
            <source>Zorv Statusbar Demo</source>
            <translation>عرض شريط الحالة Zorv</translation>
        </message>
    </context>
</TS>
